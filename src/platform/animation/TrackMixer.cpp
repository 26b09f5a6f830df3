/*
 * Blends animated values into one channel for each pair of path and property, then hands the
 * results to the setters. Mix moves a channel from its present value toward the new one, so the
 * order of calls affects the blend. Write passes on just the channels mixed since the last Write
 * and clears their marks.
 */
#include "platform/animation/TrackMixer.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

Ref<Object> FollowPath(Object& owner, std::string_view path) {
    Ref<Object> object = owner;
    while (object && !path.empty()) {
        const std::size_t slash = path.find('/');
        object = object->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    }
    return object;
}

}  // namespace

void TrackMixer::Mix(Object& owner, const Track& track, Vec3 value, float share) {
    const auto known = bound.find(&track);
    Channel& channel = channels[known != bound.end() ? known->second : Bind(owner, track, value)];
    channel.value = share >= 1 ? value : Lerp(channel.value, value, share);
    channel.mixed = true;
}

void TrackMixer::Write() {
    for (Channel& channel : channels) {
        if (std::exchange(channel.mixed, false) && channel.target) {
            channel.track->set(*channel.target, channel.value);
        }
    }
}

std::size_t TrackMixer::Bind(Object& owner, const Track& track, Vec3 firstValue) {
    const auto same = std::ranges::find_if(channels, [&](const Channel& channel) {
        return channel.track->path == track.path && channel.track->property == track.property;
    });
    // Taken before push_back can invalidate the iterator; with no match it equals the old size,
    // which is the new channel's place.
    const auto index = static_cast<std::size_t>(same - channels.begin());
    if (same == channels.end()) {
        const Ref<Object> target = FollowPath(owner, track.path);
        if (!target) Log::Error("\"{}\" has no \"{}\" to animate", owner.Name(), track.path);
        // A missing target is stored too, so later calls find the channel without logging again.
        // Starting from firstValue makes the first blend yield that value whatever its share.
        channels.push_back({&track, target, firstValue});
    }
    return bound[&track] = index;
}

}  // namespace platform
