#pragma once

#include <unordered_map>
#include <vector>

#include "platform/animation/Track.h"
#include "platform/core/Ref.h"

namespace platform {

/// Blends the tracks of one animator, and writes the results to their objects. A property that no
/// playing clip has a track for is left alone.
class TrackMixer {
public:
    /// Moves the track's property a share of the way to `value`. The track must outlive the mixer.
    void Mix(Object& owner, const Track& track, Vec3 value, float share);
    void Write();

private:
    struct Channel {
        const Track* track;
        Ref<Object> target;
        Vec3 value;
        bool mixed = false;
    };

    std::size_t Bind(Object& owner, const Track& track, Vec3 firstValue);

    std::vector<Channel> channels;
    std::unordered_map<const Track*, std::size_t> bound;
};

}  // namespace platform
