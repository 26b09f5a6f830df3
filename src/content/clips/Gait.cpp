/*
 * Computes the stance of a walking or running body from a Gait and the progress through its cycle.
 * Stride shifts progress so that phase 0 is the left foot's landing, derives the body's waves from
 * it, then calls Step and SwingArm for each side. The feet run half a cycle apart. GaitClip makes
 * a loop of Stride.
 */
#include "content/clips/Gait.h"

namespace content::clips {
namespace {

constexpr float kToeOutDegrees = 5;
/// How much of the ground's speed a foot keeps as it leaves, and has again as it lands.
constexpr float kFollowThrough = 0.42f;
constexpr float kPawBack = 0.3f;

/// `phase` is 0 as the foot comes down.
Leg Step(const Gait& gait, Side side, float phase) {
    const float stride = gait.speed * gait.seconds;
    const float front = stride * gait.contact / 2 - gait.trail;
    const float back = front - stride * gait.contact;
    const bool down = phase < gait.contact;
    const float t = down ? phase / gait.contact : InverseLerp(gait.contact, 1, phase);

    // On the ground the foot moves back at a steady rate, covering stride * contact in that share
    // of the cycle. That equals the gait's speed, so the foot does not slide.
    float along = Lerp(front, back, t);
    float lift = 0;
    float pitch = SmoothStep(-gait.heelStrike, 0, t / 0.17f) +
                  gait.toeOff * std::pow(InverseLerp(0.45f, 1, t), 2.0f);
    if (!down) {
        const float groundTravel = stride * (1 - gait.contact);
        // The correction is 0 at both ends, so the foot still meets back and front, but it sets
        // the speed there. At a gait speed of 4 the foot leaves moving back at 1.68 and lands
        // moving back at 1.2.
        along = SmoothStep(back, front, t) -
                groundTravel * t * (1 - t) * (kFollowThrough * (1 - t) - kPawBack * t);
        // The heel kicks up early, and the foot comes in low.
        lift = gait.footLift * std::sin(kPi * std::pow(t, 0.8f)) * Lerp(1.1f, 0.75f, t);
        const float flick = gait.toeOff * 0.6f * std::sin(kPi * Clamp01(t / 0.6f));
        // Starts at toeOff and ends at -heelStrike, the pitches at the neighbouring ends of the
        // contact, so the foot does not jump.
        pitch = SmoothStep(gait.toeOff, -gait.heelStrike, InverseLerp(0.15f, 0.92f, t)) + flick;
    }

    const float sign = rig::SignOf(side);
    const Vec3 place = Euler(0, gait.facing, 0) * kRight * (sign * gait.halfTrack) +
                       Euler(0, gait.heading, 0) * kForward * along + kUp * std::max(lift, 0.0f);
    Leg leg = Planted(place, gait.facing + sign * kToeOutDegrees, pitch);
    if (!down) leg.toes *= SmoothStep(1, 0, t / 0.25f);
    return leg;
}

Arm SwingArm(const Gait& gait, Side side, float forwards) {
    const float running = InverseLerp(20, 85, gait.elbowBend);
    // The 0.2 * running shifts the swing backwards: an elbow bend of 72 gives running 0.8, and an
    // armSwing of 27 then reaches 22.7 forward and 31.3 back.
    return Swung(side, gait.armSwing * (forwards - 0.2f * running), 9 + 5 * running - 3 * forwards,
                 gait.elbowBend + forwards * Lerp(10, 20, running), gait.fist,
                 15 + 10 * forwards * running);
}

}  // namespace

Stance Stride(const Gait& gait, float progress) {
    const float phase = Repeat(progress - kLeftFootfall, 1);
    const float overLeftFoot = Wave(phase, gait.contact / 2);
    const float leftLegAhead = Wave(phase, gait.contact / 2 - 0.25f);
    const float bounce = Wave(2 * phase, gait.contact);
    const float sway = Lerp(0.022f, 0.008f, gait.speed / 3);

    Stance stance{.hips = {-sway * overLeftFoot, gait.hipsHeight + gait.bob * bounce, 0},
                  .pelvis = {gait.lean * 0.7f, gait.facing + gait.twist * 0.7f * leftLegAhead,
                             -3 * overLeftFoot},
                  .chest = {gait.lean - 40 * gait.bob * bounce,
                            gait.facing - gait.twist * leftLegAhead, 1.5f * overLeftFoot},
                  .head = {gait.lean * 0.2f, -gait.twist * 0.15f * leftLegAhead, 0}};
    stance.leftLeg = Step(gait, Side::Left, phase);
    stance.rightLeg = Step(gait, Side::Right, Repeat(phase + 0.5f, 1));
    // Each arm swings against the leg on its own side, as the chest turns against the pelvis.
    stance.leftArm = SwingArm(gait, Side::Left, -leftLegAhead);
    stance.rightArm = SwingArm(gait, Side::Right, leftLegAhead);
    return stance;
}

ClipPtr GaitClip(const Gait& gait) {
    return Cycle(gait.seconds, [&](float progress) { return Stride(gait, progress); });
}

}  // namespace content::clips
