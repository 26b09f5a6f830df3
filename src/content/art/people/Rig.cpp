/*
 * Answers questions about the resting skeleton from one table that holds the trunk and the left
 * limbs. Find turns a bone of either side into its table row and a side, and the other functions
 * put the side back into the name, the parent or the sign of x.
 */
#include "content/art/people/Rig.h"

namespace content::rig {
namespace {

using enum Bone;

struct RestBone {
    Bone bone;
    std::string_view name;
    Bone parent;
    /// The x of a limb is counted outwards; on an arm, from the top of the arm.
    Vec3 position;
};

constexpr RestBone kTrunkAndLeftSide[] = {
    {Hips, "Hips", Hips, {0, kHipsHeight, 0}},
    {Spine, "Spine", Hips, {0, 1.08f, 0}},
    {Chest, "Chest", Spine, {0, 1.24f, 0}},
    {Neck, "Neck", Chest, {0, 1.48f, -0.015f}},
    {Head, "Head", Neck, {0, 1.58f, -0.005f}},
    {LeftShoulder, "shoulder", Chest, {0.05f, 1.42f, 0}},
    {LeftUpperArm, "upper arm", LeftShoulder, {0, 1.415f, 0}},
    {LeftForearm, "forearm", LeftUpperArm, {0, 1.13f, 0}},
    {LeftWrist, "wrist", LeftForearm, {0, 0.875f, 0}},
    {LeftFingers, "fingers", LeftWrist, {0, 0.785f, 0}},
    {LeftHand, "hand", LeftWrist, {-0.022f, 0.795f, 0}},
    {LeftThigh, "thigh", Hips, {0.092f, 0.93f, 0}},
    {LeftShin, "shin", LeftThigh, {0.092f, 0.51f, 0}},
    {LeftFoot, "foot", LeftShin, {0.092f, kAnkleHeight, 0}},
    {LeftToes, "toes", LeftFoot, {0.092f, 0.02f, 0.115f}},
};

// Relies on the trunk bones coming first in Bone, with Head as the last of them.
bool IsTrunk(Bone bone) {
    return bone <= Head;
}

struct Found {
    const RestBone& rest;
    Side side;
};

// Right bones are found by turning each left row to the right and comparing. A bone that matches
// no row throws.
Found Find(Bone bone) {
    for (const RestBone& rest : kTrunkAndLeftSide) {
        if (rest.bone == bone) return {rest, Side::Left};
        if (!IsTrunk(rest.bone) && OnSide(Side::Right, rest.bone) == bone) {
            return {rest, Side::Right};
        }
    }
    throw std::out_of_range("not a bone");
}

}  // namespace

std::string NameOf(Bone bone) {
    const auto [rest, side] = Find(bone);
    if (IsTrunk(bone)) return std::string{rest.name};
    return fmt::format("{} {}", side == Side::Left ? "Left" : "Right", rest.name);
}

Bone ParentOf(Bone bone) {
    const auto [rest, side] = Find(bone);
    return IsTrunk(rest.parent) ? rest.parent : OnSide(side, rest.parent);
}

Vec3 RestPosition(Bone bone, float shoulderReach) {
    const auto [rest, side] = Find(bone);
    const bool onArm =
        (rest.bone >= LeftUpperArm && rest.bone <= LeftFingers) || rest.bone == LeftHand;
    // The left forearm comes to -(0 + 0.195) = -0.195 m with the usual reach. Shoulders and legs
    // ignore the reach.
    const float outwards = rest.position.x + (onArm ? shoulderReach : 0);
    return {SignOf(side) * outwards, rest.position.y, rest.position.z};
}

Vec3 RestOffset(Bone bone, float shoulderReach) {
    const Vec3 position = RestPosition(bone, shoulderReach);
    // The hips are their own parent, so subtracting would give zero instead of their height. Along
    // an arm the reach cancels out, except from shoulder to upper arm: 0.195 - 0.05 = 0.145 m.
    return bone == Hips ? position : position - RestPosition(ParentOf(bone), shoulderReach);
}

Quat RestRotation(Bone bone) {
    return bone >= LeftHand ? Euler(90, 0, 0) : kNoRotation;
}

}  // namespace content::rig
