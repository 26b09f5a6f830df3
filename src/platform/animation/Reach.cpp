/*
 * Adjusts a skeleton that has already been posed, so that it looks at a point or brings a hand to
 * a target. Both functions work on the objects' world transforms and go from parent to child,
 * because turning a bone carries along everything below it. They start from the present pose, so a
 * second call without posing anew would build on the first.
 */
#include "platform/animation/Reach.h"

#include "platform/scene/Object.h"

namespace platform {
namespace {

constexpr float kClampedLookDegrees = 70;
constexpr float kHeadShareOfEyes = 0.25f;
/// Of the arm's length. A fully straight elbow snaps as the target comes and goes.
constexpr float kLongestReach = 0.995f;
constexpr float kMostShrugDegrees = 30;
/// How far the shoulder swings for each metre by which the target is out of reach.
constexpr float kShrugDegreesPerMetre = 400;

void TurnInWorld(Object& bone, Quat turn) {
    // Multiplying from the left turns about the world's axes, and normalizing keeps rounding
    // errors from piling up.
    bone.SetRotation(glm::normalize(turn * bone.Rotation()));
}

/// The angle between two sides of a triangle, in degrees.
float CornerAngle(float side, float otherSide, float opposite) {
    // The law of cosines: sides 3 and 4 with 5 opposite give a cosine of 0, so 90 degrees. The
    // clamp turns impossible triangles into 0 or 180 degrees where `acos` would give NaN.
    const float cosine =
        (side * side + otherSide * otherSide - opposite * opposite) / (2 * side * otherSide);
    return Degrees(std::acos(Clamp(cosine, -1, 1)));
}

void ShrugTowards(Object& shoulder, Vec3 armRoot, Vec3 goal, float shortfall) {
    if (shortfall <= 0) return;
    const Vec3 pivot = shoulder.Position();
    // Being 0.05 m short swings the shoulder 20 degrees; the most is reached at 0.075 m.
    const float degrees = std::min(shortfall * kShrugDegreesPerMetre, kMostShrugDegrees);
    const Quat allTheWay = FromToRotation(armRoot - pivot, goal - pivot);
    TurnInWorld(shoulder, RotateTowards(kNoRotation, allTheWay, degrees));
}

}  // namespace

void TurnTowards(const Skeleton& skeleton, Vec3 point, const LookWeights& weights) {
    const auto bone = [&](Bone which) -> Object& { return *skeleton[IndexOf(which)]; };
    // Straight ahead is taken from the parent of the hips, so that the hips' own movement in a
    // clip does not shift it.
    const Quat facing = bone(Bone::Hips).Parent()->Rotation();
    const Vec3 wanted = Inverse(facing) * (point - bone(Bone::Head).Position());
    // A clamp of 0.5 allows 125 degrees.
    const float limit = Lerp(180, kClampedLookDegrees, weights.clamp);
    const Quat look = RotateTowards(kNoRotation, LookRotation(wanted), limit);
    // `look` is relative to the facing; this expresses the same turn in world axes.
    const Quat turn = facing * look * Inverse(facing);
    const auto share = [&](float part) { return Lerp(kNoRotation, turn, weights.overall * part); };

    // Read before the spine turns, since that carries the head along.
    const Quat headBefore = bone(Bone::Head).Rotation();
    // The chest inherits the spine's half and adds its own, which makes up the whole.
    const Quat bodyHalf = share(weights.body / 2);
    TurnInWorld(bone(Bone::Spine), bodyHalf);
    TurnInWorld(bone(Bone::Chest), bodyHalf);

    const float headPart = Lerp(weights.head, 1, weights.eyes * kHeadShareOfEyes);
    // The head never gets a smaller part than the body.
    const Quat headAfter = share(std::max(headPart, weights.body)) * headBefore;
    const Quat remaining = headAfter * Inverse(bone(Bone::Head).Rotation());
    // The neck takes half of what the trunk has left over. The head is then set outright, so it
    // ends at `headAfter` whatever the neck did.
    TurnInWorld(bone(Bone::Neck), Lerp(kNoRotation, remaining, 0.5f));
    bone(Bone::Head).SetRotation(glm::normalize(headAfter));
}

void ReachFor(const Skeleton& skeleton, Side side, const Pose& target, float positionWeight,
              float rotationWeight) {
    const auto bone = [&](Bone left) -> Object& { return *skeleton[IndexOf(OnSide(side, left))]; };
    Object& upperArm = bone(Bone::LeftUpperArm);
    Object& forearm = bone(Bone::LeftForearm);
    Object& wrist = bone(Bone::LeftWrist);
    const Object& grip = bone(Bone::LeftHand);

    // The target is meant for the grip, but the wrist is what gets turned, so the grip's fixed
    // rotation is taken off again. The next step does the same for its offset.
    const Quat wristRotation =
        Lerp(grip.Rotation(), target.rotation, rotationWeight) * Inverse(grip.LocalRotation());
    const Vec3 goal = Lerp(grip.Position(), target.position, positionWeight) -
                      wristRotation * (grip.LocalPosition() * wrist.Scale());
    const float upper = Distance(upperArm.Position(), forearm.Position());
    const float lower = Distance(forearm.Position(), wrist.Position());
    const float longest = (upper + lower) * kLongestReach;
    const float shortfall = Distance(upperArm.Position(), goal) - longest;
    ShrugTowards(bone(Bone::LeftShoulder), upperArm.Position(), goal, shortfall * positionWeight);

    // Read only now, because the shrug may have moved the upper arm.
    const Vec3 root = upperArm.Position();
    const float span = std::min(Distance(root, goal), longest);
    // How much further the elbow must open. With two bones of 0.3 and the wrist 0.3 away the
    // corner is 60 degrees; a span of 0.424 needs 90, so it opens by 30.
    const float opening = CornerAngle(upper, lower, span) -
                          CornerAngle(upper, lower, Distance(root, wrist.Position()));
    forearm.SetLocalRotation(AngleAxis(opening, kRight) * forearm.LocalRotation());
    // The elbow has set the wrist's distance, and this swings it into the direction of the goal.
    // The wrist's own rotation comes last, as both turns have carried it along.
    TurnInWorld(upperArm, FromToRotation(wrist.Position() - root, goal - root));
    wrist.SetRotation(glm::normalize(wristRotation));
}

}  // namespace platform
