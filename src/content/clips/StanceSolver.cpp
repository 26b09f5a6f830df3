/*
 * Turns a stance into the rotations of the bones. The trunk is placed first in the model's space,
 * then each leg and arm is bent to reach its goal, and finally every rotation is made relative to
 * its parent. Each step reads bones placed by the ones before, so the order from the hips outwards
 * matters.
 */
#include "content/clips/Stance.h"

namespace content::clips {
namespace {

using enum Bone;

constexpr float kOpenFingersDegrees = -32;
constexpr float kFistDegrees = 88;
/// The share of the way to a raised hand that the shoulder goes along.
constexpr float kShrugShare = 0.2f;

/// Places the bones in the model's space, parents first.
class Solver {
public:
    explicit Solver(const Stance& stance) {
        PlaceTrunk(stance);
        for (const Side side : rig::kSides) {
            PlaceLeg(side, stance.LegOn(side));
            PlaceArm(side, stance.ArmOn(side));
        }
    }

    // Only the hips keep a position, because the other places follow from the rotations and the
    // rig's fixed offsets. Normalizing removes the rounding errors of the products.
    BodyPose Result() const {
        BodyPose pose{.hips = At(Hips).position};
        for (int i = 0; i < kPosedBoneCount; ++i) {
            const auto bone = static_cast<Bone>(i);
            const Quat parent = bone == Hips ? kNoRotation : At(rig::ParentOf(bone)).rotation;
            pose[bone] = glm::normalize(Inverse(parent) * At(bone).rotation);
        }
        return pose;
    }

private:
    const Pose& At(Bone bone) const { return placed[IndexOf(bone)]; }

    // Where a bone begins. Its parent must have been placed already.
    Vec3 RootOf(Bone bone) const {
        const Pose& parent = At(rig::ParentOf(bone));
        return parent.position + parent.rotation * rig::RestOffset(bone);
    }

    void Place(Bone bone, Quat rotation) { placed[IndexOf(bone)] = {RootOf(bone), rotation}; }

    // The spine and the neck turn half of the way, which spreads a bend over two joints.
    void PlaceTrunk(const Stance& stance) {
        const Quat pelvis = Euler(stance.pelvis);
        const Quat chest = Euler(stance.chest);
        const Quat head = Euler(stance.head);
        placed[IndexOf(Hips)] = {stance.hips, pelvis};
        Place(Spine, Slerp(pelvis, chest, 0.5f));
        Place(Chest, chest);
        Place(Neck, Slerp(chest, head, 0.5f));
        Place(Head, head);
    }

    /// Bends `upper` and its child so that they end at `goal`, with the joint out towards `pole`.
    void PlaceLimb(Bone upper, Vec3 goal, Vec3 pole, bool jointInFront) {
        // Relies on the bones of a limb following one another in the enum: upper, lower, end.
        const auto lower = static_cast<Bone>(IndexOf(upper) + 1);
        const float first = Length(rig::RestOffset(lower));
        const float second = Length(rig::RestOffset(static_cast<Bone>(IndexOf(upper) + 2)));
        const Vec3 root = RootOf(upper);
        const Vec3 along = Normalize(goal - root);
        // A goal out of reach is approached but not met. Stopping just short of straight keeps a
        // bend at the joint, and the lower limit keeps the division below from blowing up.
        const float span = Clamp(Distance(root, goal), 0.1f, (first + second) * 0.999f);
        const Vec3 out = Normalize(pole - along * Dot(pole, along));
        // How far along the line from root to goal the joint lies, by the law of cosines. Two
        // bones of 0.4 and a span of 0.6 give 0.3, with the joint about 0.26 off the line.
        const float foot = (first * first - second * second + span * span) / (2 * span);
        const Vec3 joint =
            root + along * foot + out * std::sqrt(std::max(first * first - foot * foot, 0.0f));
        // Knees bend forwards and elbows backwards. Swapping the factors makes the hinge point the
        // same way for both, so the bones' fronts are not turned about.
        const Vec3 hinge = jointInFront ? Cross(out, along) : Cross(along, out);
        const auto hanging = [&](Vec3 down) { return LookRotation(Cross(hinge, -down), -down); };
        Place(upper, hanging(joint - root));
        Place(lower, hanging(root + along * span - joint));
    }

    void PlaceLeg(Side side, const Leg& leg) {
        const Bone thigh = OnSide(side, LeftThigh);
        const Vec3 hinge = Euler(0, leg.yaw + leg.knee, 0) * kRight;
        // The product is square to both the leg's line and the hinge, so the knee points where the
        // foot's yaw and its own send it.
        PlaceLimb(thigh, leg.ankle, Cross(leg.ankle - RootOf(thigh), hinge), true);
        Place(OnSide(side, LeftFoot), Euler(leg.pitch, leg.yaw, 0));
        Place(OnSide(side, LeftToes), Euler(leg.pitch - leg.toes, leg.yaw, 0));
    }

    void PlaceShoulder(Side side, Vec3 hand) {
        const Bone shoulder = OnSide(side, LeftShoulder);
        const Quat chest = At(Chest).rotation;
        const Vec3 toHand = Inverse(chest) * (hand - RootOf(shoulder));
        const Quat allTheWay = FromToRotation(kRight * rig::SignOf(side), toHand);
        // The shoulder starts to follow 0.3 m below its own height and follows fully from 0.2 m
        // above. At 0.05 m below, it goes half of its share, a tenth of the way.
        const float raised = InverseLerp(-0.3f, 0.2f, toHand.y);
        Place(shoulder, chest * Slerp(kNoRotation, allTheWay, kShrugShare * raised));
    }

    void PlaceArm(Side side, const Arm& arm) {
        const Pose& chest = At(Chest);
        // The hand is given as if the chest were at rest, and is carried along with the chest's
        // move and turn.
        const Vec3 carried =
            chest.position + chest.rotation * (arm.hand - rig::RestPosition(Chest));
        const Vec3 hand = Lerp(carried, arm.hand, arm.anchored);
        const Quat carrier = Slerp(chest.rotation, kNoRotation, arm.anchored);
        PlaceShoulder(side, hand);

        // The wrist's place depends on the forearm's direction, and the other way round.
        constexpr int kRounds = 6;
        const Bone grip = OnSide(side, LeftHand);
        const Quat rest = rig::RestRotation(grip);
        // A first guess, with the whole arm in one line from shoulder to hand.
        Quat wrist = FromToRotation(-kUp, hand - RootOf(OnSide(side, LeftUpperArm)));
        for (int round = 0; round < kRounds; ++round) {
            PlaceLimb(OnSide(side, LeftUpperArm), hand - wrist * rig::RestOffset(grip),
                      carrier * arm.elbow, false);
            const Quat straight = At(OnSide(side, LeftForearm)).rotation * rest;
            // With `held` 1 the forearm drops out of this, so the wrist is final after one round.
            // Otherwise each round brings the two closer to agreement.
            wrist = Slerp(straight, carrier, arm.held) * Euler(arm.grip) * Inverse(rest);
        }
        Place(OnSide(side, LeftWrist), wrist);
        // The default fist of 0.25 gives -32 + 0.25 * 120 = -2 degrees, nearly straight fingers.
        const float curl = Lerp(kOpenFingersDegrees, kFistDegrees, arm.fist);
        Place(OnSide(side, LeftFingers), wrist * AngleAxis(-rig::SignOf(side) * curl, kForward));
    }

    // Filled from the hips outwards. A bone may be read only once it has been placed.
    std::array<Pose, kPosedBoneCount> placed;
};

}  // namespace

BodyPose Solve(const Stance& stance) {
    return Solver{stance}.Result();
}

}  // namespace content::clips
