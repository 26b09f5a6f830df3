#pragma once

#include "game/Prelude.h"
#include "platform/animation/Bone.h"

/// The one skeleton of all people: 1.8 m tall, feet at the origin, facing +z, limbs hanging down.
namespace content::rig {

inline constexpr float kHipsHeight = 0.98f;
inline constexpr float kAnkleHeight = 0.09f;
/// From the middle of the body to the top of an arm. Clips are made for this one.
inline constexpr float kShoulderReach = 0.195f;

/// -1 on the left, 1 on the right.
constexpr float SignOf(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}

inline constexpr std::array kSides{Side::Left, Side::Right};

std::string NameOf(Bone bone);
/// The hips give themselves.
Bone ParentOf(Bone bone);
/// In the model's space.
Vec3 RestPosition(Bone bone, float shoulderReach = kShoulderReach);
/// From the parent.
Vec3 RestOffset(Bone bone, float shoulderReach = kShoulderReach);
/// None but for the grips, which point along the arm.
Quat RestRotation(Bone bone);

}  // namespace content::rig
