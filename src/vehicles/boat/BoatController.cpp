// The helm, the throttle and collisions.

#include "vehicles/boat/BoatController.h"

#include "platform/audio/SoundSource.h"
#include "platform/input/Controls.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {
namespace {

constexpr float kIdlePitch = 0.6f;
// The engine sounds at a pitch of 0.6 when still and 1.3 at top speed. Astern the speed is
// negative, so the pitch drops below idle.
constexpr float kPitchRange = 0.7f;
// In metres a second, each second.
constexpr float kAheadRate = 2.5f;
constexpr float kAsternRate = 1;
constexpr float kCoastRate = 1.5f;
// Must stay above 1, because coasting brings the speed down towards 1 and not to 0. Below that, a
// boat slowing from ahead would never unlock the other direction.
constexpr float kStoppedBelow = 1.1f;
/// Of the top speed, astern and after a collision.
constexpr float kSlowShare = 1.0f / 3;

bool Held(std::string_view button, Key key) {
    return Controls::Held(button) || Input::Held(key);
}

}  // namespace

void BoatController::StartBoat() {
    rb->SetKinematic(false);
    canControl = true;
    spray->Play();
    source->Play();
}

// Keeps the heading but levels the hull, then makes the body kinematic again, so the boat rests as
// it was left.
void BoatController::ResetBoat() {
    Owner().SetRotation(YawOnly(Owner().Rotation()));
    rb->SetKinematic(true);
    canControl = false;
    spray->Stop();
    source->Stop();
}

// Brings angles from 0 to 360 into the range around zero: 350 becomes -10, while 180 stays as it
// is.
Vec3 BoatController::Swap(Vec3 angles) {
    const auto swap = [](float angle) { return angle > 180 ? angle - 360 : angle; };
    return {swap(angles.x), swap(angles.y), swap(angles.z)};
}

void BoatController::OnCreate() {
    rb = Owner().Get<Body>();
    source = Owner().Get<SoundSource>();
    WiggleInit();
}

void BoatController::OnFrame() {
    if (!canControl) return;
    // Taken before the boat moves, so that Bounce can tell which side it came from.
    lastPos = Owner().Position();
    if (maxDeltaSpeed != 0) source->pitch = deltaSpeed / maxDeltaSpeed * kPitchRange + kIdlePitch;
    RideTheWater();
    Steer();
    // After a collision the throttle is skipped for one frame, so a held key can't at once bend
    // the direction that Bounce has set.
    if (!std::exchange(col, false)) Throttle();
    Travel();
}

void BoatController::Bounce(const Contact& contact) {
    if (!canControl) return;
    col = true;
    const Vec3 away = Owner().Position() - contact.point + Normalize(lastPos - contact.point);
    const Vec3 push = Level(away + contact.impulse);
    // With the bow up it grounds stern first, and away from there is further up the shore.
    const Vec3 offShore = Level(contact.normal);
    // If the push would lead back into the obstacle, the levelled contact normal is used instead.
    // Both vectors are set, as Travel would otherwise turn to the new direction slowly.
    speedVector = velocity = Normalize(Dot(push, offShore) < 0 ? offShore : push);
    deltaSpeed = maxDeltaSpeed * kSlowShare;
    // The boat is moved by setting its position, so speed given to the body by the collision is
    // taken away here and when contact ends.
    rb->SetVelocity(Vec3{0});
}

void BoatController::OnContactExit(const Contact&) {
    rb->SetVelocity(Vec3{0});
}

// The helm eases towards its limit while a key is held and back to 0 when neither is. The turn is
// about the world's up axis, so steering adds no roll.
void BoatController::Steer() {
    const float delta = Clock::Delta();
    const bool right = Held("HRight", Key::D);
    const bool left = Held("HLeft", Key::A);
    if (right) steer = Lerp(steer, maxSteer, delta * speedSteer);
    if (left) steer = Lerp(steer, -maxSteer, delta * speedSteer);
    if (!right && !left) steer = Lerp(steer, 0, delta * speedRotStop);

    const Quat now = Owner().Rotation();
    Owner().SetRotation(Slerp(now, AngleAxis(steer, kUp) * now, delta * speedRotate));
}

void BoatController::Throttle() {
    const float delta = Clock::Delta();
    const Vec3 ahead = Normalize(Level(Owner().Forward()));
    // The two flags lock out the opposite direction. Pressing astern while running ahead just
    // coasts until the speed is below 1.1, and then astern takes hold. From a speed of 10 that
    // takes about 3 seconds.
    if (Held("HUp", Key::W) && !swapVelocityS) {
        swapVelocityW = true;
        speedVector = Normalize(speedVector + ahead);
        if (deltaSpeed < maxDeltaSpeed) deltaSpeed += delta * kAheadRate;
    } else if (Held("HDown", Key::S) && !swapVelocityW) {
        swapVelocityS = true;
        speedVector = Normalize(speedVector - ahead);
        // Astern the speed counts down to minus a third of the top speed. The direction is held by
        // speedVector, and Travel uses the size of the speed alone.
        if (deltaSpeed > -maxDeltaSpeed * kSlowShare) deltaSpeed -= delta * kAsternRate;
    } else {
        speedVector = Lerp(speedVector, Vec3{0}, delta * kCoastRate);
        deltaSpeed = Lerp(deltaSpeed, 1, delta * kCoastRate);
        if (std::abs(deltaSpeed) < kStoppedBelow) swapVelocityW = swapVelocityS = false;
    }
}

void BoatController::Travel() {
    const float delta = Clock::Delta();
    velocity = Lerp(velocity, speedVector, delta);
    const Vec3 position = Owner().Position();
    // The step can't be longer than velocity itself. With a speed of 10 and a frame of 0.02
    // seconds it is 0.2, but a velocity of length 0.1 limits it to 0.1. That is how a coasting
    // boat comes to rest although its speed settles at 1.
    Owner().SetPosition(MoveTowards(position, position + velocity, delta * std::abs(deltaSpeed)));
}

}  // namespace Corvane
