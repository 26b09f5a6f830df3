#pragma once

#include <array>
#include <cstdint>

#include "platform/Fwd.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

/// The bones of a humanoid, parents before their children. With no rotation anywhere it stands
/// upright, facing +z, with its limbs hanging down; elbows and knees bend about x.
enum class Bone : std::uint8_t {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftWrist,
    LeftFingers,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightWrist,
    RightFingers,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    // The grips, fixed to the wrists: in the closed palm, +z along a held barrel, +y up its sights.
    LeftHand,
    RightHand,
};

constexpr int IndexOf(Bone bone) {
    return static_cast<int>(bone);
}

inline constexpr int kBoneCount = IndexOf(Bone::RightHand) + 1;
/// The bones that clips move: all but the grips.
inline constexpr int kPosedBoneCount = IndexOf(Bone::LeftHand);

enum class Side { Left, Right };

/// The counterpart on `side` of a bone of the left arm or leg.
constexpr Bone OnSide(Side side, Bone left) {
    if (side == Side::Left) return left;
    if (left == Bone::LeftHand) return Bone::RightHand;
    const int limbBones = left < Bone::LeftThigh ? 5 : 4;
    return static_cast<Bone>(IndexOf(left) + limbBones);
}

/// One bit for each bone.
using BoneMask = std::uint32_t;

/// The bones from `first` to `last`, in the order of their declaration.
constexpr BoneMask BonesFrom(Bone first, Bone last) {
    return (BoneMask{2} << IndexOf(last)) - (BoneMask{1} << IndexOf(first));
}

inline constexpr BoneMask kWholeBody = BonesFrom(Bone::Hips, Bone::RightToes);
inline constexpr BoneMask kUpperBody = BonesFrom(Bone::Spine, Bone::RightFingers);
inline constexpr BoneMask kLeftArm = BonesFrom(Bone::LeftShoulder, Bone::LeftFingers);
inline constexpr BoneMask kRightArm = BonesFrom(Bone::RightShoulder, Bone::RightFingers);

/// The objects that are a humanoid's bones.
using Skeleton = std::array<Ref<Object>, kBoneCount>;

/// Where the hips are and how each bone is turned, each relative to its parent.
struct BodyPose {
    Vec3 hips{0};
    std::array<Quat, kPosedBoneCount> rotations;

    Quat& operator[](Bone bone) { return rotations[IndexOf(bone)]; }
    Quat operator[](Bone bone) const { return rotations[IndexOf(bone)]; }

    /// Moves the masked bones a share of the way to `other`.
    void BlendTowards(const BodyPose& other, float share, BoneMask mask = kWholeBody);
    /// Turns and shifts the masked bones further, by `offset`.
    void Add(const BodyPose& offset, BoneMask mask = kWholeBody);
};

}  // namespace platform
