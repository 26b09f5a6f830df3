/*
 * Samples a clip by blending the two stored frames around a moment.
 */
#include "platform/animation/AnimationClip.h"

namespace platform {

float AnimationClip::Phase(float progress) const {
    // Looping, 2.25 becomes 0.25; otherwise it becomes 1.
    return loops ? progress - std::floor(progress) : Clamp01(progress);
}

BodyPose AnimationClip::PoseAt(float progress, BoneMask mask) const {
    // With 5 frames, 0.6 gives 2.4: frame 2, blended 0.4 towards frame 3.
    const float position = Phase(progress) * static_cast<float>(frames.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    BodyPose pose = frames[before];
    if (before + 1 < frames.size()) {
        pose.BlendTowards(frames[before + 1], position - static_cast<float>(before), mask);
    }
    return pose;
}

}  // namespace platform
