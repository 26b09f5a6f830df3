#include "content/clips/FootClips.h"
#include "content/clips/SeatClips.h"
#include "content/clips/Seats.h"
#include "vehicles/boarding/Seating.h"

namespace content::clips {
namespace {

using enum Side;
using Corvane::seating::BikeClip;
using Corvane::seating::kSaddleDrop;

constexpr float kMountSeconds = 0.8f;
constexpr float kDismountSeconds = 0.95f;
/// He cannot get off before this has played once.
constexpr float kRideSeconds = 0.2f;

/// With the saddle `saddle` metres above the character's origin.
Stance Astride(float saddle) {
    const Vec3 top = kUp * saddle;
    Stance stance{.hips = top + seats::kHipsOnSaddle,
                  .pelvis = {10, 0, 0},
                  .chest = {26, 0, 0},
                  .head = {4, 0, 0}};
    for (const Side side : rig::kSides) {
        const float sign = rig::SignOf(side);
        const Vec3 mirror{sign, 1, 1};
        stance.LegOn(side) =
            Planted(top + seats::kFootPeg * mirror - kForward * 0.05f, sign * 8, 8);
        stance.LegOn(side).knee = sign * 14;
        stance.ArmOn(side) =
            Holding(side, top + seats::kHandlebarGrip * mirror, {0, 0, sign * 80}, 1);
        stance.ArmOn(side).elbow = {sign, -0.7f, -0.4f};
    }
    return stance;
}

/// On the left foot, leaning on the handlebar, with the right ankle at `swung`.
Stance SwingingLeg(Vec3 swung, float lean) {
    Stance stance = Astride(kSaddleDrop);
    stance.hips = {-0.1f, 0.95f, -0.02f};
    stance.pelvis = {lean * 0.7f, 15, 12};
    stance.chest = {lean, 0, 0};
    stance.head = {lean * 0.3f, 0, 0};
    stance.leftLeg = Planted({-0.2f, 0.04f, 0}, 0, 12);
    stance.rightLeg = {.ankle = swung, .pitch = 55, .yaw = 30};
    return stance;
}

Movement Mounting() {
    return Through({{0, Standing()},
                    {0.36f, SwingingLeg({0.12f, 0.5f, -0.5f}, 30)},
                    {0.62f, SwingingLeg({0.35f, 1, -0.6f}, 48)},
                    {0.85f, SwingingLeg({0.38f, 0.5f, -0.1f}, 34)},
                    {1, Astride(kSaddleDrop)}});
}

/// Where the rules have moved and turned him from under the saddle towards the left handle, at a
/// progress of getting off. In the frame in which he sat.
Pose OffTheSaddle(float progress) {
    using namespace Corvane::seating;
    const float seconds = std::max(progress - kStepOffFrom, 0.0f) * kDismountSeconds;
    const float moved = Clamp01(seconds * kStepMetresPerSecond / seats::kMountFromSaddle);
    const float turned = std::min(seconds * kStepDegreesPerSecond, 90.0f);
    return {-kRight * (seats::kMountFromSaddle * moved), Euler(0, turned, 0)};
}

/// The yaw of `rotation` either way from straight ahead, so that a foot turned a little to the
/// right is not taken for one turned almost all the way round, whose knee would bend backwards.
float Turn(const Quat& rotation) {
    return DeltaAngle(0, ToEuler(rotation).y);
}

/// A leg of his stance at `at`, as it stands in the frame in which he sat.
Leg OnTheStreet(Leg leg, const Pose& at) {
    leg.ankle = at.position + at.rotation * leg.ankle;
    leg.yaw += Turn(at.rotation);
    return leg;
}

/// A leg that stands on the street as `OnTheStreet` gives it, in his stance at `at`.
Leg FromTheStreet(Leg leg, const Pose& at) {
    const Quat back = Inverse(at.rotation);
    leg.ankle = back * (leg.ankle - at.position);
    leg.yaw += Turn(back);
    return leg;
}

/// From `from` the foot steps from `moving` to `spot`, where it stands once he is off, and it stays
/// there from `down` on while the rules carry him past it. It is over the spot before it touches.
Leg SteppingTo(const Leg& moving, const Leg& spot, float progress, float from, float down) {
    const Leg held = FromTheStreet(spot, OffTheSaddle(progress));
    const float over = Lerp(from, down, 0.75f);
    const float share = SmoothStep(0, 1, InverseLerp(from, over, progress));
    const float lift = InverseLerp(from, down, progress);
    Leg leg = moving;
    leg.ankle = Lerp(moving.ankle, held.ankle, share);
    leg.yaw = Lerp(moving.yaw, held.yaw, share);
    leg.pitch = Lerp(moving.pitch, held.pitch, share);
    leg.toes = Lerp(moving.toes, held.toes, share);
    leg.ankle.y += 0.1f * std::sin(kPi * Clamp01(lift));
    return leg;
}

/// The right leg swings over onto the street where it is to stand, and then the left, which bore
/// him so far, steps beside it. Neither slides while the rules carry him to the handle.
Movement Dismounting() {
    constexpr float kStood = 0.82f;
    Movement keys = Through({{0, Astride(kSaddleDrop)},
                             {0.2f, SwingingLeg({0.38f, 0.55f, -0.15f}, 34)},
                             {0.42f, SwingingLeg({0.3f, 1, -0.6f}, 48)},
                             {0.62f, SwingingLeg({0.12f, 0.4f, -0.4f}, 24)},
                             {kStood, Standing()},
                             {1, Standing()}});
    const Stance standing = Standing();
    const Pose off = OffTheSaddle(1);
    const Leg leftOn = SwingingLeg({}, 0).leftLeg;
    const Leg leftOff = OnTheStreet(standing.leftLeg, off);
    const Leg rightOff = OnTheStreet(standing.rightLeg, off);
    return [=, keys = std::move(keys)](float progress) {
        Stance stance = keys(progress);
        if (progress < Corvane::seating::kStepOffFrom || progress >= kStood) return stance;
        const Leg bearing = FromTheStreet(leftOn, OffTheSaddle(progress));
        stance.rightLeg = SteppingTo(stance.rightLeg, rightOff, progress, 0.5f, 0.64f);
        stance.leftLeg = SteppingTo(bearing, leftOff, progress, 0.66f, 0.8f);
        return stance;
    };
}

Motion::Entry For(BikeClip status, ClipPtr clip) {
    return {std::move(clip), static_cast<float>(status)};
}

}  // namespace

Motion OnBike() {
    using enum BikeClip;
    return Motion::Choice("BikeStatus",
                          {For(MountLeft, Once(kMountSeconds, Mounting())),
                           For(Ride, Once(kRideSeconds, [](float) { return Astride(0); })),
                           For(Dismount, Once(kDismountSeconds, Dismounting())),
                           For(MountRight, Once(kMountSeconds, Mirrored(Mounting()))),
                           For(PullOffLeft, Hauling(Left)), For(PullOffRight, Hauling(Right))});
}

}  // namespace content::clips
