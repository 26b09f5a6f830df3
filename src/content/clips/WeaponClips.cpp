/*
 * Poses a character's arms and head for handling weapons and turns the poses into clips. A pose
 * starts from a standing or ready stance, and for a gun or launcher `Gripping` then sets both arms
 * from where the weapon is. Carrying and aiming hold one pose still, while the reloads and the
 * rope throw run through poses keyed from 0 to 1 of the clip's length.
 */
#include "content/clips/WeaponClips.h"

#include "content/clips/FootClips.h"

namespace content::clips {
namespace {

using enum Side;

// Both reloads take this long, and their keys are shares of it, so a new value stretches all their
// steps alike.
constexpr float kReloadSeconds = 1.5f;
/// Where the right-shoulder bone is in the ready stance.
constexpr Vec3 kReadyPivot{0.062f, 1.362f, 0.018f};

/// Both hands on a weapon whose own grip is at `place`, with the left one at `leftHand` on it.
Stance Gripping(Stance stance, Vec3 place, Vec3 turn, Vec3 leftHand, Vec3 leftTurn) {
    // Replaces both arms outright, so an elbow or fist of one's own has to be set after this call.
    stance.rightArm = Holding(Right, place, turn);
    Vec3 angles = ToEuler(Euler(turn) * Euler(leftTurn));
    // Brings the combined angles back around zero, so 350 becomes -10 and close turns have close
    // numbers in neighbouring poses.
    for (int axis = 0; axis < 3; ++axis) angles[axis] = DeltaAngle(0, angles[axis]);
    stance.leftArm = Holding(Left, place + Euler(turn) * leftHand, angles, 0.5f);
    return stance;
}

Stance Facing(float chestYaw) {
    Stance stance = Standing();
    stance.chest.y = chestYaw;
    return stance;
}

}  // namespace

ClipPtr Aiming(const grips::Grip& grip) {
    return Still(
        Gripping(Ready(), kReadyPivot + grip.aim, Vec3{0}, grip.foreGrip, grip.foreGripTurn));
}

ClipPtr CarryingLongGun(const grips::Grip& grip) {
    Stance stance =
        Gripping(Standing(), {0.12f, 1.15f, 0.21f}, {16, -56, 0}, grip.foreGrip, grip.foreGripTurn);
    // Comes after `Gripping`, which would overwrite it.
    stance.rightArm.elbow = {1, -0.5f, -0.4f};
    return Still(stance);
}

ClipPtr CarryingSidearm() {
    Stance stance = Standing();
    stance.rightArm.fist = 0.72f;
    stance.rightArm.grip = {14, 0, 0};
    return Still(stance);
}

ClipPtr ReloadingGun() {
    // A positive jolt lifts the gun and tips it by 250 degrees a metre: 0.025 raises it from 1.22
    // to 1.245 and takes the pitch from -28 to -34.25.
    const auto at = [](Vec3 leftHand, float jolt = 0) {
        Stance stance = Gripping(Facing(0), {0.09f, 1.22f + jolt, 0.29f},
                                 {-28 - 250 * jolt, -28, -22}, leftHand, {-10, 45, 20});
        stance.head = {22, 0, 0};
        return stance;
    };
    const Vec3 well{-0.01f, -0.09f, 0.06f};
    const Vec3 below = well - kUp * 0.1f;
    Stance atBelt = at(well, -0.02f);
    // The hand leaves the gun here, so its place is given from the character and not from the
    // weapon.
    atBelt.leftArm = Holding(Left, {-0.2f, 1.0f, 0.07f}, {60, 20, 0});
    atBelt.leftArm.elbow = {-0.6f, 0, -1};
    Stance done = at({-0.01f, 0, 0.12f});
    done.head = Vec3{0};
    // A pose keyed twice in a row is a pause: the hand stays at the belt from 0.36 to 0.42, which
    // is 0.54 s to 0.63 s.
    return Once(kReloadSeconds, Through({{0, at(well)},
                                         {0.14f, at(well)},
                                         {0.22f, at(below)},
                                         {0.36f, atBelt},
                                         {0.42f, atBelt},
                                         {0.56f, at(below)},
                                         {0.63f, at(well, 0.025f)},
                                         {0.74f, at({-0.03f, 0.08f, 0.1f})},
                                         {0.82f, at({-0.03f, 0.08f, 0}, 0.01f)},
                                         {1, done}}));
}

ClipPtr ReloadingLauncher() {
    // Here a positive jolt lowers the weapon, the opposite of `ReloadingGun`, and leaves its pitch
    // alone.
    const auto at = [](Vec3 leftHand, float jolt = 0) {
        Stance stance =
            Gripping(Facing(0), {0.17f, 1.05f - jolt, 0.16f}, {-38, -32, 0}, leftHand, {0, 50, 0});
        stance.head = {12, -8, 0};
        return stance;
    };
    Stance atBack = at(Vec3{0});
    atBack.leftArm = Holding(Left, {-0.22f, 1.02f, -0.12f}, {80, 0, 0});
    atBack.leftArm.elbow = {-1, 0.3f, -0.8f};
    const Stance resting = at(grips::kLauncher.foreGrip);
    return Once(kReloadSeconds, Through({{0, resting},
                                         {0.1f, resting},
                                         {0.3f, atBack},
                                         {0.38f, atBack},
                                         {0.6f, at({0, 0.13f, 0.55f})},
                                         {0.76f, at({0, 0.13f, 0.38f}, 0.025f)},
                                         {1, resting}}));
}

ClipPtr ThrowingRope() {
    Stance drawn = Ready();
    drawn.leftArm = {
        .hand = {-0.42f, 1.68f, -0.04f}, .elbow = {-1, -1, 0.1f}, .fist = 1, .anchored = 1};
    drawn.rightArm = Swung(Right, 30, 18, 70, 0.9f);
    Stance thrown = Ready();
    thrown.leftArm = {.hand = {-0.1f, 1.5f, 0.78f},
                      .elbow = {-1, -0.6f, 0},
                      .grip = {0, 0, -50},
                      .fist = 1,
                      .anchored = 1};
    thrown.rightArm = Swung(Right, -25, 22, 80, 0.9f);
    Stance holding = thrown;
    holding.leftArm.hand = {-0.1f, 1.48f, 0.7f};
    // The wind-up is held until 0.26 of 0.6 s, about 0.16 s, and the arm is fully out at 0.5,
    // which is 0.3 s.
    return Once(0.6f, Through({{0, drawn}, {0.26f, drawn}, {0.5f, thrown}, {1, holding}}));
}

ClipPtr FiringEyeLaser() {
    return Cycle(0.25f, [](float progress) {
        Stance stance = Ready();
        for (const Side side : rig::kSides)
            stance.ArmOn(side) = Swung(side, -24, 26 + Wave(progress), 62, 1, 0);
        return stance;
    });
}

}  // namespace content::clips
