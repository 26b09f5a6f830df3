/*
 * Mixes and adds poses in place, visiting just the bones whose bits are set in the mask. Masks
 * must leave out the grips, which have no entry in `rotations`.
 */
#include "platform/animation/Bone.h"

#include <bit>

namespace platform {

void BodyPose::BlendTowards(const BodyPose& other, float share, BoneMask mask) {
    if (share <= 0) return;
    if (mask & 1) hips = Lerp(hips, other.hips, share);
    // Clears the lowest set bit each round: 0b0110 becomes 0b0100, then 0.
    for (; mask != 0; mask &= mask - 1) {
        const int bone = std::countr_zero(mask);
        Quat& own = rotations[bone];
        const Quat& goal = other.rotations[bone];
        if (share >= 1) {
            own = goal;
            continue;
        }
        // Written out, because this is the hottest loop of the animation pass.
        const Quat sum = own * (1 - share) + goal * std::copysign(share, glm::dot(own, goal));
        // The sum of two unit quaternions is shorter than 1, so it is scaled back. The sign taken
        // from the dot product above makes the blend go the shorter way round.
        own = sum * (1 / std::sqrt(glm::dot(sum, sum)));
    }
}

void BodyPose::Add(const BodyPose& offset, BoneMask mask) {
    if (mask & 1) hips += offset.hips;
    for (; mask != 0; mask &= mask - 1) {
        const int bone = std::countr_zero(mask);
        rotations[bone] = rotations[bone] * offset.rotations[bone];
    }
}

}  // namespace platform
