/*
 * Builds the character's clips for getting into, sitting in and leaving a car, and for being
 * pulled out of one. Functions that return a Stance give single poses, Through strings these into
 * a Movement over a progress from 0 to 1, and Once gives that a length in seconds. Clips that
 * follow each other share poses such as AtOpenDoor or Seated at their ends, so that he does not
 * jump between them. InCar, InTaxi and PulledOut tie the clips to the values of a status.
 */
#include "content/clips/FootClips.h"
#include "content/clips/SeatClips.h"
#include "content/clips/Seats.h"
#include "vehicles/boarding/Seating.h"

// Everything is written for the left side of the car. Whoever stands at that door has the front of
// the car on his left.
namespace content::clips {
namespace {

using enum Side;

constexpr float kOpenSeconds = 0.52f;
constexpr float kClimbInSeconds = 0.7f;
/// From the right door he also has to cross the other seat.
constexpr float kClimbAcrossSeconds = 1;
constexpr float kPullShutSeconds = 0.45f;
/// He cannot leave before this has played once.
constexpr float kSitSeconds = 0.2f;
constexpr float kGetOutSeconds = 0.92f;
constexpr float kPushShutSeconds = 0.66f;

enum class Hands { OnWheel, InLap };

Movement ForSide(Side side, Movement movement) {
    return side == Left ? movement : Mirrored(std::move(movement));
}

Stance Seated(Hands hands) {
    Stance stance{.hips = seats::kHips, .pelvis = {-18, 0, 0}, .chest = {-5, 0, 0}};
    for (const Side side : rig::kSides) {
        const float sign = rig::SignOf(side);
        stance.LegOn(side) = Planted({sign * 0.13f, 0, seats::kHeelsAhead}, sign * 6, -38);
        stance.ArmOn(side) =
            hands == Hands::OnWheel
                ? Holding(side, seats::kWheelCentre + kRight * sign * seats::kWheelRadius,
                          {-seats::kWheelTiltDegrees, 0, sign * 12}, 0.9f)
                : Holding(side, {sign * 0.15f, 0.44f, 0.26f}, {0, 0, sign * 80}, 0.3f);
    }
    return stance;
}

/// Bent over with the knees given, and the hands out for balance.
Stance Ducking(float hipsHeight, float lean) {
    // This is 0 at standing height and 1 at the seat's, so the feet move ahead as the hips sink:
    // halfway down, the left is 0.1 ahead and the right 0.2.
    const float low = InverseLerp(rig::kHipsHeight, seats::kHips.y, hipsHeight);
    Stance stance{.hips = {0, hipsHeight, -0.12f},
                  .pelvis = {lean * 0.4f, 0, 0},
                  .chest = {lean, 0, 0},
                  .head = {lean * 0.4f, 0, 0},
                  .leftLeg = Planted({-0.16f, 0, 0.2f * low}, -10),
                  .rightLeg = Planted({0.16f, 0, 0.4f * low}, 10)};
    stance.leftArm = Holding(Left, {-0.3f, hipsHeight + 0.2f, 0.36f});
    stance.rightArm = Holding(Right, {0.26f, hipsHeight + 0.22f, 0.42f});
    return stance;
}

/// Standing at the car, with the left hand on the door.
Stance AtDoor(Vec3 hand, float turn, float lean) {
    Stance stance = Standing();
    stance.hips.y -= 0.03f;
    stance.pelvis.y = turn * 0.4f;
    stance.chest = {lean, turn, 0};
    stance.head = {12, turn * 0.4f, 0};
    stance.leftArm = Holding(Left, hand);
    return stance;
}

Stance AtShutDoor() {
    return AtDoor({-0.22f, 0.98f, 0.44f}, 8, 14);
}

Stance AtOpenDoor() {
    return AtDoor({-0.48f, 1.02f, -0.04f}, -32, 6);
}

/// Seated, leaning over to a door that is `reach` metres to the left.
Stance ReachingForDoor(Hands hands, float reach, float lean) {
    Stance stance = Seated(hands);
    stance.chest = {6, -12, lean};
    stance.head = {6, -35, lean * 0.4f};
    stance.leftArm = Holding(Left, {-reach, 0.52f, 0.26f}, {0, -45, 0});
    return stance;
}

ClipPtr Opening(Side side) {
    // The same stance at 0.45 and 0.6 keeps the hand on the door for about 0.08 seconds. The last
    // pose is the one that climbing in starts from.
    return Once(kOpenSeconds, ForSide(side, Through({{0, Standing()},
                                                     {0.45f, AtShutDoor()},
                                                     {0.6f, AtShutDoor()},
                                                     {1, AtOpenDoor()}})));
}

/// His head is under the roof's edge just after he starts to move, at 0.3.
ClipPtr ClimbingIn(Side side, float seconds, Hands hands) {
    // Turns seconds after the start of moving into progress, so the legs take the same time from
    // either door: 0.3 seconds ends at 0.73 in the clip of 0.7 seconds and at 0.6 in that of 1
    // second, which leaves the rest for crossing over. A clip must last longer than 0.43 seconds,
    // or the keys would pass 1.
    const auto after = [seconds](float moving) { return 0.3f + moving / seconds; };
    Stance legIn = Ducking(0.4f, 32);
    legIn.rightLeg = Planted({0.3f, 0.16f, 0.55f}, 12, -20);
    Stance landed = Seated(hands);
    landed.chest = {14, 0, -6};
    landed.leftLeg = Planted({-0.24f, 0.08f, 0.45f}, -14, -15);
    return Once(seconds, ForSide(side, Through({{0, AtOpenDoor()},
                                                {0.3f, Ducking(0.66f, 42)},
                                                {after(0.12f), legIn},
                                                {after(0.3f), landed},
                                                {1, Seated(hands)}})));
}

ClipPtr PullingShut(Side side, float lean, Hands hands) {
    // The further he leans, the further he reaches: a lean of 20 gives 0.79 metres and one of 52
    // gives 1.05. By 0.82 the hand has come in to 0.38 and only a quarter of the lean is left.
    return Once(kPullShutSeconds,
                ForSide(side, Through({{0, Seated(hands)},
                                       {0.46f, ReachingForDoor(hands, 0.62f + lean / 120, lean)},
                                       {0.82f, ReachingForDoor(hands, 0.38f, lean * 0.25f)},
                                       {1, Seated(hands)}})));
}

ClipPtr Sitting(Hands hands) {
    return Once(kSitSeconds, [stance = Seated(hands)](float) { return stance; });
}

/// Where the rules have moved and turned him from the seat towards the left door's exit, at a
/// progress of getting out.
Pose OnTheWayOut(float progress) {
    using namespace Corvane::seating;
    // Negative until the rules start to move him, and both results below are held at zero for that
    // time. The speeds are the rules' own, in metres and degrees per second, so progress has to be
    // scaled by the length of the very clip that plays, that of getting out.
    const float seconds = (progress - kClimbOutFrom) * kGetOutSeconds;
    const Vec3 way = seats::kLeftExitFromSeat;
    const float moved = Clamp01(seconds * kStepMetresPerSecond / Length(way));
    const float turned = std::min(std::max(seconds, 0.0f) * kStepDegreesPerSecond, 90.0f);
    return {way * moved, Euler(0, turned, 0)};
}

/// Holds a foot still on the street while the rules carry him out past it. From `from` the foot
/// steps down to where it stands once he is out, and it is there from `down` on.
Leg PutDown(const Leg& moving, const Leg& standing, float progress, float from, float down) {
    const Pose out = OnTheWayOut(1);
    const Pose now = OnTheWayOut(progress);
    const Quat back = Inverse(now.rotation);
    // The spot on the street is found in the seat's frame from his final pose, then seen from
    // where he is now. Once he has arrived the two poses are equal, and the result is the plain
    // standing ankle.
    const Vec3 street = out.position + out.rotation * standing.ankle;
    Leg held = standing;
    held.ankle = back * (street - now.position);
    // The turn that is still to come is added: with 30 of 90 degrees done, the foot points 60
    // further round and so keeps its heading on the street.
    held.yaw = standing.yaw + ToEuler(back * out.rotation).y;
    // Once the share is 1, the ankle follows the street alone, and the keyed movement no longer
    // shows in it.
    const float share = SmoothStep(0, 1, InverseLerp(from, down, progress));
    Leg leg = moving;
    leg.ankle = Lerp(moving.ankle, held.ankle, share);
    leg.yaw = Lerp(moving.yaw, held.yaw, share);
    leg.pitch = Lerp(moving.pitch, held.pitch, share);
    // The stepping foot clears the sill on its way down.
    leg.ankle.y += 0.12f * std::sin(kPi * share);
    return leg;
}

/// He is clear of the roof at about 0.55.
ClipPtr GettingOut(Side side, Hands hands) {
    constexpr float kOut = 0.72f;
    Stance legOut = ReachingForDoor(hands, 0.7f, 16);
    legOut.leftLeg = Planted({-0.3f, 0.08f, 0.45f}, -25, -10);
    const Stance out = Ducking(0.8f, 30);
    Movement keys = Through({{0, Seated(hands)},
                             {0.1f, ReachingForDoor(hands, 0.38f, 4)},
                             {0.3f, legOut},
                             {0.52f, Ducking(0.42f, 36)},
                             {kOut, out},
                             {1, AtOpenDoor()}});
    Movement feetOnStreet = [keys = std::move(keys), out](float progress) {
        Stance stance = keys(progress);
        // Outside this span the keyed legs are used as they are. At kOut the feet go over from the
        // held spots to the keyed legs of the same stance, so the rules must have brought him to
        // the exit by then, or the feet would jump.
        if (progress >= Corvane::seating::kClimbOutFrom && progress < kOut) {
            // The left foot is down at 0.44, before the right one sets off at 0.48, so he has a
            // foot on the street while the other moves.
            stance.leftLeg = PutDown(stance.leftLeg, out.leftLeg, progress, 0.3f, 0.44f);
            stance.rightLeg = PutDown(stance.rightLeg, out.rightLeg, progress, 0.48f, 0.6f);
        }
        return stance;
    };
    // Mirroring comes last, so PutDown can work with the left exit for both doors.
    return Once(kGetOutSeconds, ForSide(side, std::move(feetOnStreet)));
}

ClipPtr PushingShut() {
    return Once(
        kPushShutSeconds,
        Through({{0, AtOpenDoor()}, {0.18f, AtOpenDoor()}, {0.5f, AtShutDoor()}, {1, Standing()}}));
}

/// He is let go this far above the ground.
constexpr float kDropHeight = 0.2f;

/// On his left side, propped on his hands.
Stance Sprawled() {
    // The character's origin is 0.2 above the street here, so heights are counted up from -0.2.
    constexpr float kGround = -kDropHeight;
    Stance stance{.hips = {0, kGround + 0.17f, 0},
                  .pelvis = {0, 0, 62},
                  .chest = {25, 0, 58},
                  .head = {15, 0, 35},
                  .leftLeg = {.ankle = {0.62f, kGround + 0.08f, 0.1f}, .pitch = 30},
                  .rightLeg = {.ankle = {0.5f, kGround + 0.12f, 0.34f}, .pitch = 20}};
    stance.leftArm = Holding(Left, {-0.62f, kGround + 0.04f, 0.2f}, {0, 0, -80}, 0.1f);
    stance.rightArm = Holding(Right, {-0.25f, kGround + 0.04f, 0.42f}, {0, 0, 80}, 0.1f);
    return stance;
}

ClipPtr Dragged() {
    Stance seized = Seated(Hands::OnWheel);
    seized.chest = {5, -10, 30};
    seized.head = {0, -50, 15};
    seized.leftArm = Holding(Left, {-0.42f, 0.78f, 0.2f}, Vec3{0}, 0.1f);
    Stance flying = Sprawled();
    flying.hips.y = 0.42f;
    flying.pelvis.z = 42;
    flying.leftLeg.ankle = {0.42f, 0.05f, 0.25f};
    flying.rightLeg.ankle = {0.6f, 0.3f, 0.3f};
    flying.leftArm.hand = {-0.8f, 0.5f, 0.3f};
    flying.rightArm.hand = {-0.3f, 0.9f, 0.5f};
    return Once(1, Through({{0, Seated(Hands::OnWheel)},
                            {0.3f, seized},
                            {0.62f, flying},
                            {0.92f, Sprawled()},
                            {1, Sprawled()}}));
}

ClipPtr GettingUp() {
    Stance kneeling = Ducking(0.3f, 55);
    for (const Side side : rig::kSides) {
        // Ducking measures the feet from the origin, which is still 0.2 above the street, so they
        // have to go that much lower to reach it.
        kneeling.LegOn(side).ankle.y -= kDropHeight;
        kneeling.ArmOn(side).hand.y = 0;
    }
    return Once(1.2f, Through({{0, Sprawled()},
                               {0.15f, Sprawled()},
                               {0.45f, kneeling},
                               {0.8f, Standing()},
                               {1, Standing()}}));
}

Motion::Entry For(Corvane::seating::CarClip status, ClipPtr clip) {
    return {std::move(clip), static_cast<float>(status)};
}

}  // namespace

Movement Mirrored(Movement movement) {
    return [movement = std::move(movement)](float progress) {
        // A mirror image flips places across x, but for turns it is the other way round: pitch
        // about x stays, while yaw and roll change sign. A left hand at -0.22 with a turn of 8
        // becomes a right hand at 0.22 with a turn of -8.
        constexpr Vec3 kPlace{-1, 1, 1};
        constexpr Vec3 kTurn{1, -1, -1};
        Stance stance = movement(progress);
        std::swap(stance.leftLeg, stance.rightLeg);
        std::swap(stance.leftArm, stance.rightArm);
        stance.hips *= kPlace;
        for (Vec3* turn : {&stance.pelvis, &stance.chest, &stance.head}) *turn *= kTurn;
        for (const Side side : rig::kSides) {
            Leg& leg = stance.LegOn(side);
            leg.ankle *= kPlace;
            leg.yaw = -leg.yaw;
            leg.knee = -leg.knee;
            Arm& arm = stance.ArmOn(side);
            arm.hand *= kPlace;
            arm.elbow *= kPlace;
            arm.grip *= kTurn;
        }
        return stance;
    };
}

ClipPtr Hauling(Side towardsFront) {
    // The hands hold on at 0.12 to either side of one point, along his own turned right, so they
    // stay 0.24 apart as he swings round from -18 to -80 degrees.
    const auto gripping = [](float lean, float turn, Vec3 hands) {
        Stance stance = Ducking(0.86f, lean);
        stance.pelvis.y = turn * 0.5f;
        stance.chest.y = stance.head.y = turn;
        stance.leftArm = Holding(Left, hands + Euler(0, turn, 0) * kRight * -0.12f, Vec3{0}, 1);
        stance.rightArm = Holding(Right, hands + Euler(0, turn, 0) * kRight * 0.12f, Vec3{0}, 1);
        return stance;
    };
    return Once(0.95f,
                ForSide(towardsFront, Through({{0, AtOpenDoor()},
                                               {0.28f, gripping(42, -18, {-0.2f, 1, 0.7f})},
                                               {0.5f, gripping(12, -35, {-0.3f, 1, 0.3f})},
                                               {0.72f, gripping(15, -80, {-0.5f, 0.9f, -0.1f})},
                                               {1, AtOpenDoor()}})));
}

Motion InCar() {
    using enum Corvane::seating::CarClip;
    constexpr Hands kHands = Hands::OnWheel;
    // Through the right door he ends up in the far seat, so that entry takes longer, and pulling
    // the door shut needs a lean of 52 instead of 20.
    return Motion::Choice(
        "CarStatus",
        {For(OpenLeft, Opening(Left)), For(ClimbInLeft, ClimbingIn(Left, kClimbInSeconds, kHands)),
         For(PullShutLeft, PullingShut(Left, 20, kHands)), For(Sit, Sitting(kHands)),
         For(GetOutLeft, GettingOut(Left, kHands)), For(PushShut, PushingShut()),
         For(OpenRight, Opening(Right)),
         For(ClimbInRight, ClimbingIn(Right, kClimbAcrossSeconds, kHands)),
         For(PullShutRight, PullingShut(Right, 52, kHands)), For(PullDriverOut, Hauling(Left)),
         For(GetOutRight, GettingOut(Right, Hands::InLap))});
}

Motion InTaxi() {
    constexpr Hands kHands = Hands::InLap;
    // He sits beside the door he came in by, so these use the shorter entry and the small lean.
    // The numbers 0 to 5 follow the ride in order and must match the values given to PasStatus.
    return Motion::Choice("PasStatus", {{Opening(Right), 0},
                                        {ClimbingIn(Right, kClimbInSeconds, kHands), 1},
                                        {PullingShut(Right, 20, kHands), 2},
                                        {Sitting(kHands), 3},
                                        {GettingOut(Right, kHands), 4},
                                        {PushingShut(), 5}});
}

Motion PulledOut() {
    // The first clip ends in the sprawl that the second starts from, so 2 follows on from 1
    // without a jump.
    return Motion::Choice("PulledStatus", {{Dragged(), 1}, {GettingUp(), 2}});
}

}  // namespace content::clips
