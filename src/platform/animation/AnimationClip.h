#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Bone.h"
#include "platform/animation/Track.h"

namespace platform {

/// A movement: of a humanoid's bones, of other objects, or both. Plain data that any thread may
/// make. Progress runs from 0 to 1 over one play; past that a clip loops or holds its end.
struct AnimationClip {
    struct Event {
        float progress;
        std::string name;
    };

    float seconds = 1;
    bool loops = false;
    /// Evenly spaced, the first at the start and the last at the end, also in a loop.
    std::vector<BodyPose> frames;
    std::vector<Track> tracks;
    /// In order of progress.
    std::vector<Event> events;

    /// `progress` brought into [0, 1].
    float Phase(float progress) const;
    /// Needs at least one frame. Bones outside the mask are left as in the frame before.
    BodyPose PoseAt(float progress, BoneMask mask = kWholeBody) const;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

inline ClipPtr MakeClip(AnimationClip clip) {
    return std::make_shared<const AnimationClip>(std::move(clip));
}

}  // namespace platform
