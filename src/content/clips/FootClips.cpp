/*
 * Holds the standing and ready stances and turns gaits into motions that blend by the animator's
 * inputs. BySpeed puts a breathing rest pose before a row of gaits placed by speed, and Strafing
 * sets eight directions around one. Both take their strides from Gait.cpp, Strafing by way of
 * StrafeClip, which keeps the chest and head of Ready. Landing stands apart: its frames are
 * offsets from rest, written joint by joint.
 */
#include "content/clips/FootClips.h"

#include "content/clips/Gait.h"

namespace content::clips {
namespace {

using enum Side;

constexpr float kBreathSeconds = 3.4f;
constexpr float kReadyChestYaw = 24;

// Speed times seconds is the distance covered in one cycle, here 0.96. A contact above 0.5 means
// the two feet overlap on the ground, here for 0.08 of the cycle at each change.
constexpr Gait kWalk{.speed = 0.8f,
                     .seconds = 1.2f,
                     .contact = 0.58f,
                     .hipsHeight = 0.965f,
                     .bob = 0.012f,
                     .footLift = 0.028f,
                     .trail = 0.05f,
                     .toeOff = 30,
                     .heelStrike = 17,
                     .lean = 2,
                     .twist = 5,
                     .armSwing = 17,
                     .elbowBend = 18};
constexpr Gait kJog{.speed = 2.2f,
                    .seconds = 0.78f,
                    .contact = 0.37f,
                    .hipsHeight = 0.94f,
                    .bob = -0.022f,
                    .footLift = 0.14f,
                    .trail = 0.09f,
                    .toeOff = 45,
                    .halfTrack = 0.075f,
                    .lean = 7,
                    .twist = 8,
                    .armSwing = 27,
                    .elbowBend = 72,
                    .fist = 0.7f};
// Each foot is down for 0.27 of the cycle, so both are in the air for 0.46 of it. The negative bob
// reverses the rise and fall of the walk.
constexpr Gait kRun{.speed = 4,
                    .seconds = 0.68f,
                    .contact = 0.27f,
                    .hipsHeight = 0.935f,
                    .bob = -0.032f,
                    .footLift = 0.29f,
                    .trail = 0.12f,
                    .toeOff = 58,
                    .heelStrike = 8,
                    .halfTrack = 0.07f,
                    .lean = 14,
                    .twist = 12,
                    .armSwing = 42,
                    .elbowBend = 84,
                    .fist = 0.9f};
constexpr Gait kSprint{.speed = 6,
                       .seconds = 0.58f,
                       .contact = 0.22f,
                       .hipsHeight = 0.92f,
                       .bob = -0.03f,
                       .footLift = 0.4f,
                       .trail = 0.15f,
                       .toeOff = 66,
                       .heelStrike = 2,
                       .halfTrack = 0.065f,
                       .lean = 24,
                       .twist = 14,
                       .armSwing = 62,
                       .elbowBend = 86,
                       .fist = 0.6f};
// The negative trail moves the whole contact forward: the foot lands 0.364 ahead of the hips and
// leaves 0.284 behind.
constexpr Gait kCreep{.speed = 2,
                      .seconds = 0.72f,
                      .contact = 0.45f,
                      .hipsHeight = 0.68f,
                      .bob = -0.014f,
                      .footLift = 0.09f,
                      .trail = -0.04f,
                      .toeOff = 48,
                      .halfTrack = 0.12f,
                      .lean = 38,
                      .twist = 6,
                      .armSwing = 18,
                      .elbowBend = 88,
                      .fist = 0.6f};
constexpr Gait kStrafe{.speed = 2,
                       .seconds = 0.64f,
                       .contact = 0.42f,
                       .hipsHeight = 0.925f,
                       .bob = -0.014f,
                       .footLift = 0.1f,
                       .trail = 0.03f,
                       .toeOff = 30,
                       .heelStrike = 4,
                       .halfTrack = 0.11f,
                       .lean = 7,
                       .twist = 4,
                       .armSwing = 10,
                       .elbowBend = 50};

/// How the legs turn for each direction of a strafe, clockwise from straight ahead.
constexpr std::array kStrafeFacings{12.0f, 42.0f, 62.0f, -12.0f, 14.0f, 44.0f, -42.0f, -26.0f};

Stance Crouching() {
    return {.hips = {0, 0.6f, -0.1f},
            .pelvis = {28, 8, 0},
            .chest = {36, 4, 0},
            .head = {6, 0, 0},
            .leftLeg = Planted({-0.15f, 0, 0.12f}, -10),
            .rightLeg = Planted({0.15f, 0, -0.2f}, 16, 32),
            .leftArm = Swung(Left, 42, 16, 68, 0.5f, 25),
            .rightArm = Swung(Right, 30, 18, 72, 0.5f, 25)};
}

ClipPtr Breathing(const Stance& rest) {
    // The lambda refers to rest, which callers pass as a temporary, so Cycle has to sample it at
    // once and not keep it for later.
    return Cycle(kBreathSeconds, [&](float progress) {
        const float breath = Wave(progress, 0.4f);
        const float shift = Wave(progress, 0.15f);
        Stance stance = rest;
        stance.hips += Vec3{0.008f * shift, 0.001f * breath, 0};
        stance.pelvis.z += 0.8f * shift;
        stance.chest += Vec3{-1.4f * breath, 0, -0.6f * shift};
        stance.head.x -= 0.8f * Wave(progress, 0.5f);
        stance.leftArm.hand += Vec3{-0.005f, 0.002f, -0.008f} * breath;
        stance.rightArm.hand += Vec3{0.005f, 0.002f, -0.008f} * breath;
        return stance;
    });
}

// The list must not be empty, and its last gait must be the fastest, because that speed is the
// divisor. In Walking it is 4, which puts kWalk at 0.2, kJog at 0.55 and kRun at 1.
Motion BySpeed(const Stance& rest, std::initializer_list<Gait> gaits) {
    std::vector<Motion::Entry> entries{{Breathing(rest)}};
    for (const Gait& gait : gaits)
        entries.push_back({GaitClip(gait), gait.speed / std::rbegin(gaits)->speed});
    return Motion::Line("vertical", std::move(entries));
}

ClipPtr StrafeClip(Posture posture, float heading, float facing) {
    const Stance ready = Ready(posture);
    Gait gait = kStrafe;
    gait.heading = heading;
    gait.facing = facing;
    // The crouched hips of Ready, at 0.6, are for standing still; a stride uses the creeping
    // height of 0.68.
    if (posture == Posture::Crouched) gait.hipsHeight = kCreep.hipsHeight;
    gait.lean = ready.pelvis.x;
    return Cycle(gait.seconds, [&](float progress) {
        Stance stance = Stride(gait, progress);
        // Replaces the stride's twist of the trunk, so chest and head hold still over the moving
        // legs and are the same for each heading.
        stance.chest = ready.chest;
        stance.head = ready.head;
        return stance;
    });
}

}  // namespace

Stance Standing() {
    return {.hips = {0, 0.9755f, 0},
            .pelvis = {1, 3, 0},
            .chest = {-1, -1, 0},
            .leftLeg = Planted({-0.125f, 0, 0.025f}, -9),
            .rightLeg = Planted({0.13f, 0, -0.025f}, 13),
            .leftArm = Swung(Left, -4, 10, 20, 0.35f, 25),
            .rightArm = Swung(Right, -4, 10, 20, 0.35f, 25)};
}

Stance Ready(Posture posture) {
    Stance stance{.hips = {0, 0.935f, 0},
                  .pelvis = {5, 28, 0},
                  .chest = {6, kReadyChestYaw, 0},
                  .head = {3, 0, 0},
                  .leftLeg = Planted({-0.14f, 0, 0.17f}, 6),
                  .rightLeg = Planted({0.17f, 0, -0.18f}, 44),
                  .leftArm = Swung(Left, 5, 12, 45),
                  .rightArm = Swung(Right, 5, 12, 45)};
    // Only the place of the hips, the forward tilt and the rear leg change. Pelvis and chest keep
    // their yaw of 28 and 24, so both postures face the same way.
    if (posture == Posture::Crouched) {
        stance.hips = {0, 0.6f, -0.06f};
        stance.pelvis.x = 22;
        stance.chest.x = 22;
        stance.rightLeg = Planted({0.15f, 0, -0.24f}, 32, 42);
    }
    return stance;
}

Motion Walking() {
    return BySpeed(Standing(), {kWalk, kJog, kRun});
}

Motion Sprinting() {
    return BySpeed(Standing(), {kWalk, kJog, kRun, kSprint});
}

Motion Creeping() {
    // The slow end of the line: a speed of 0.7 against 2 puts it at 0.35, and a contact of 0.6
    // keeps both feet down at each change of step.
    Gait slow = kCreep;
    slow.speed = 0.7f;
    slow.seconds = 1.15f;
    slow.contact = 0.6f;
    slow.hipsHeight = 0.65f;
    return BySpeed(Crouching(), {slow, kCreep});
}

ClipPtr Landing() {
    constexpr int kSteps = 20;
    constexpr float kDeepest = 0.28f;
    constexpr float kBendDegrees = 36;
    const float legLength = rig::RestPosition(Bone::LeftThigh).y - rig::kAnkleHeight;
    AnimationClip clip{.seconds = 0.42f};
    for (int i = 0; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float bend = kBendDegrees * Swell(t, kDeepest);
        // Takes thigh and shin as equal halves of the leg, each tilted by bend, so the hips sink
        // by the leg's length times 1 minus the cosine. At 36 degrees that is 19 percent.
        BodyPose pose{.hips = kUp * legLength * (std::cos(Radians(bend)) - 1)};
        pose[Bone::Spine] = Euler(bend / 2, 0, 0);
        for (const Side side : rig::kSides) {
            // The turns of -bend, 2 * bend and -bend add up to 0 down the leg, which keeps the
            // foot level.
            pose[OnSide(side, Bone::LeftThigh)] = pose[OnSide(side, Bone::LeftFoot)] =
                Euler(-bend, 0, 0);
            pose[OnSide(side, Bone::LeftShin)] = Euler(2 * bend, 0, 0);
        }
        clip.frames.push_back(pose);
    }
    return MakeClip(std::move(clip));
}

Motion Strafing(Posture posture) {
    // The rules strafe at full speed however far the stick is pushed.
    constexpr float kFullStride = 0.5f;
    std::vector<Motion::Entry> entries{{Breathing(Ready(posture))}};
    for (int i = 0; i < std::ssize(kStrafeFacings); ++i) {
        // Headings go round in the order of kStrafeFacings. At 90 the legs turn 62 degrees towards
        // the travel, but at 135 they face -12, so they step backwards instead of turning the body
        // round.
        const float heading = 45.0f * static_cast<float>(i);
        const Vec3 place = Euler(0, heading, 0) * kForward * kFullStride;
        entries.push_back({StrafeClip(posture, heading, kStrafeFacings[i]), place.x, place.z});
    }
    return Motion::Compass("horizontal", "vertical", std::move(entries));
}

}  // namespace content::clips
