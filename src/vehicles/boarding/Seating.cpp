/*
 * Moves a body and a door in time with the clips on the animator's seat layer. A caller starts a
 * clip with Play and then calls the matching step once a frame until it returns true. The steps
 * compare the clip's progress with fixed thresholds to decide when to turn the door and when to
 * move the body. Nothing is remembered here between calls: the state lives in the animator, the
 * door and the objects.
 */
#include "vehicles/boarding/Seating.h"

#include "platform/animation/Animator.h"

namespace Corvane::seating {
namespace {

constexpr float kDegreesPerSecond = 250;
// A door needs 0.15 seconds for its 45 degrees at this rate, and 0.18 at the 250 above.
constexpr float kOpeningDegreesPerSecond = 300;
constexpr float kTurningInDegreesPerSecond = 500;
constexpr float kOpenDegrees = 45;

void TurnLocally(Object& object, Quat rotation, float degreesPerSecond) {
    object.SetLocalRotation(
        RotateTowards(object.LocalRotation(), rotation, degreesPerSecond * Clock::Delta()));
}

void SwingOpen(const Door& door, float degreesPerSecond) {
    TurnLocally(*door.door, Euler(0, door.left ? kOpenDegrees : -kOpenDegrees, 0),
                degreesPerSecond);
}

void SwingShut(const Door& door) {
    TurnLocally(*door.door, kNoRotation, kDegreesPerSecond);
}

}  // namespace

// The number picks the clip inside one shared state: 2 is ClimbInLeft here, while 2 is Ride for a
// bike.
void Play(Animator& animator, CarClip clip) {
    animator.SetFloat("CarStatus", static_cast<float>(clip));
    animator.SetBool(kDriveCar, true);
    animator.Play("Drive Car", kLayer);
}

void Play(Animator& animator, BikeClip clip) {
    animator.SetFloat("BikeStatus", static_cast<float>(clip));
    animator.SetBool(kDriveBike, true);
    animator.Play("Drive Bike", kLayer);
}

void Cut(Animator& animator) {
    animator.SetBool(kDriveCar, false);
    animator.SetBool(kDriveBike, false);
    animator.Play(kNoClip, kLayer);
}

// An empty layer reads as 1, so a caller waiting for the end of a clip isn't stuck when none is
// playing.
float Progress(const Animator& animator) {
    return animator.IsIn(kNoClip, kLayer) ? 1 : animator.Progress(kLayer);
}

bool StepTowards(Object& who, const Pose& place) {
    const float dt = Clock::Delta();
    const Pose next{MoveTowards(who.Position(), place.position, kStepMetresPerSecond * dt),
                    RotateTowards(who.Rotation(), place.rotation, kStepDegreesPerSecond * dt)};
    who.SetWorldPose(next);
    // Tests the new pose, so the step that arrives already returns true.
    return Approximately(next.position, place.position) &&
           Approximately(next.rotation, place.rotation);
}

void SitAtOnce(Object& who, Object& seat) {
    who.SetParent(seat);
    who.SetLocalPose({});
}

bool OpenFromOutside(const Door& door, float progress) {
    if (progress >= 1) return true;
    if (progress > 0.6f) SwingOpen(door, kOpeningDegreesPerSecond);
    return false;
}

bool ClimbIn(Object& who, const Object& seat, float progress) {
    if (progress >= 1) {
        // Covers whatever distance is left if the clip was too short for the steps to arrive.
        who.SetWorldPose(seat.WorldPose());
        return true;
    }
    if (progress > 0.3f) {
        StepTowards(who, seat.WorldPose());
    } else {
        // No rotation means facing as the seat does, which holds because he is its child.
        TurnLocally(who, kNoRotation, kTurningInDegreesPerSecond);
    }
    return false;
}

bool ShutFromInside(const Door& door, float progress) {
    if (progress >= 1) return true;
    if (progress > 0.5f) SwingShut(door);
    return false;
}

bool ClimbOut(Object& who, Door& door, float progress) {
    if (progress >= 1) return true;
    if (progress > kClimbOutFrom) {
        // The mark also ends the swing below. The door therefore turns between 0.1 and 0.3 of the
        // clip, and reaches its 45 degrees if that part lasts at least 0.18 seconds.
        door.open = true;
        StepTowards(who, door.exit->WorldPose());
    } else if (progress > 0.1f && !door.open) {
        SwingOpen(door, kDegreesPerSecond);
    }
    return false;
}

bool ShutFromOutside(const Door& door, Animator& animator, const char* flag) {
    const float progress = Progress(animator);
    if (progress <= 0.2f) return false;
    // Cleared from 0.2 on, so the layer can fade while the door still swings. The work counts as
    // done past 0.5.
    animator.SetBool(flag, false);
    SwingShut(door);
    return progress > 0.5f;
}

bool Dismount(Object& who, const Object& place, Animator& animator) {
    const float progress = Progress(animator);
    if (progress <= kStepOffFrom) return false;
    animator.SetBool(kDriveBike, false);
    // He has the part of the clip from 0.4 to 0.8 to reach `place`; what is left after that is not
    // made up here.
    if (progress > 0.8f) return true;
    StepTowards(who, place.WorldPose());
    return false;
}

}  // namespace Corvane::seating
