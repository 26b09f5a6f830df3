// How the hull lies, bobs and leaps on the water.

#include "vehicles/boat/BoatController.h"

namespace Corvane {
namespace {

constexpr float kRisesAbove = 1.1f;
constexpr float kSettlesBelow = 1.3f;
constexpr float kPlaningHeight = 0.4f;
constexpr float kLeapScale = 5;
constexpr float kRestingPitch = -3;

}  // namespace

// The two transitions leave `t1` above 1 and nothing resets it on entry to Run or Idle, so the
// first Leap or Bob begins a new rock from the attitude just reached. `t2` stays 0 throughout a
// transition, so the lift curve then starts from its beginning.
void BoatController::RideTheWater() {
    switch (state) {
        case BoatState::Idle:
            Bob();
            if (deltaSpeed > kRisesAbove) InitParam(BoatState::Up);
            break;
        case BoatState::Up:
            UpDown(true);
            if (t1 > 1) state = BoatState::Run;
            break;
        case BoatState::Run:
            Leap();
            if (deltaSpeed < kSettlesBelow) InitParam(BoatState::Down);
            break;
        case BoatState::Down:
            UpDown(false);
            if (t1 > 1) state = BoatState::Idle;
            break;
        case BoatState::Stop: break;
    }
}

// Has to run before UpDown, which blends from the rotation and height stored here as `t1` climbs
// from 0.
void BoatController::InitParam(BoatState next) {
    t1 = t2 = 0;
    offsetRot = Owner().Rotation();
    offsetPos = Owner().Position();
    state = next;
}

void BoatController::Bob() {
    AdvanceLift(idleLiftSpeed);
    SetHeight(waterLevel + idleLift.Evaluate(t2));
    if (t1 > 1) {
        WiggleInit();
    } else {
        WiggleRot();
    }
}

void BoatController::Leap() {
    AdvanceLift(liftSpeed);
    // At top speed a curve value of 0.2 gives 0.2 * 5 = 1 metre; at half that speed, half a metre.
    const float leap = forwardLiftCurve.Evaluate(t2) * kLeapScale * deltaSpeed / maxDeltaSpeed;
    SetHeight(waterLevel + kPlaningHeight + leap);
    if (t1 > 1) {
        WiggleRun();
    } else {
        WiggleRot();
    }
}

void BoatController::UpDown(bool up) {
    t1 += Clock::Delta();
    const Quat attitude = Euler(up ? -angleUp : kRestingPitch, 0, 0);
    Owner().SetRotation(Slerp(OnPresentHeading(offsetRot), OnPresentHeading(attitude), t1));
    SetHeight(Lerp(offsetPos.y, waterLevel + (up ? kPlaningHeight : 0), t1));
}

void BoatController::WiggleInit() {
    // From the resting -3 degrees the pitch goes to between -1.5 and -1 on one rock, and to
    // between -5 and -4.5 on the next.
    const float swing = Random().Float(1.5f, 2);
    BeginRock(kRestingPitch + (change ? -swing : swing), -3, 3, 1.5f);
}

void BoatController::WiggleRun() {
    BeginRock(change ? -10 : -8, -2, 1, 1);
}

void BoatController::BeginRock(float pitch, float lowestRoll, float highestRoll,
                               float awayFromLevel) {
    t1 = 0;
    change = !change;
    // A generator of its own: seeding the shared one would make the whole city's luck repeat.
    RandomGenerator waves{static_cast<std::uint64_t>(Owner().Id() + int(Clock::RealNow()))};
    float roll = waves.Float(lowestRoll, highestRoll);
    // Keeps a rock from being too flat to see: at rest a roll of 0.4 becomes 1.9, and -0.4 becomes
    // -1.9.
    if (std::abs(roll) < 1) roll += std::copysign(awayFromLevel, roll);
    offsetRot = Owner().Rotation();
    wiggleQuat = Euler(pitch, 0, roll);
}

void BoatController::WiggleRot() {
    // At a `wiggleSpeed` of 0.6 a rock takes about 1.7 seconds.
    t1 += Clock::Delta() * wiggleSpeed;
    Owner().SetRotation(Slerp(OnPresentHeading(offsetRot), OnPresentHeading(wiggleQuat),
                              idleWiggleUpCurve.Evaluate(t1)));
}

void BoatController::AdvanceLift(float speed) {
    t2 += Clock::Delta() * speed;
    if (t2 > 1) t2 = 0;
}

void BoatController::SetHeight(float height) {
    Owner().SetPosition(Level(Owner().Position()) + kUp * height);
}

// Both ends of each blend get the current yaw, so that a rock begun on an old heading does not
// undo the steering done since.
Quat BoatController::OnPresentHeading(Quat rotation) const {
    const Vec3 angles = ToEuler(rotation);
    return Euler(angles.x, Owner().EulerAngles().y, angles.z);
}

}  // namespace Corvane
