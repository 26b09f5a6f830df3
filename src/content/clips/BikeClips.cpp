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

Movement Dismounting() {
    return Through({{0, Astride(kSaddleDrop)},
                    {0.2f, SwingingLeg({0.38f, 0.55f, -0.15f}, 34)},
                    {0.42f, SwingingLeg({0.3f, 1, -0.6f}, 48)},
                    {0.62f, SwingingLeg({0.12f, 0.4f, -0.4f}, 24)},
                    {0.82f, Standing()},
                    {1, Standing()}});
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
