/*
 * Turns throttle, brake and gear into motor torque, brake torque and steering for the wheel
 * colliders, and poses figures for the wheel models. The order within a step matters:
 * `BeginWheels` clears the sums, `CountRevs` and `BrakeWheel` run for the wheels, `TurnEngine`
 * averages the revs, and `DriveWheel` then looks up its torque by them. `slip` and `wantedRPM`
 * belong to the whole vehicle, so one wheel's braking affects them all.
 */
#include "platform/wheels/WheelCollider.h"
#include "vehicles/physics/MotorControl.h"

namespace {

// Each step keeps this share of the value, and adds to it.
constexpr float kWantedRpmKept = 0.9f;
constexpr float kTorqueKept = 0.9f;
constexpr float kMotorRpmKept = 0.95f;

constexpr float kWantedRpmPerStep = 550;
constexpr float kRevLimit = 5500;
constexpr float kRevsAfterLimit = 5200;
constexpr float kOverSpeedBrakeTorque = 2000;

// The shares of the way that `slip` goes for each braked wheel in a step.
constexpr float kSlipRateUnderThrottle = 0.01f;
constexpr float kSlipRateRolling = 0.002f;
constexpr float kSlipRateStanding = 0.02f;
constexpr float kLeastSlip = 0.01f;

constexpr float kDegreesPerSecondPerRpm = 6;

}  // namespace

// The collider hangs from the vehicle and not from the model, because the model is moved to follow
// the collider.
WheelCollider& MotorControl::AddCollider(const Object& model) {
    const Vec3 place = Owner().ToLocalPoint(model.Position());
    return Owner().AddChild(model.Name() + "WheelCollider", place).Add<WheelCollider>();
}

void MotorControl::FitCollider(WheelCollider& collider, const WheelSetting& wheelSetting) const {
    const Setting& setting = GetSetting();
    collider.Owner().SetLayer(layers::kWheels);
    collider.travel = wheelSetting.Distance;
    collider.radius = wheelSetting.Radius;
    collider.mass = wheelSetting.Weight;
    collider.brakeGain = wheelSetting.brakeGain;
    collider.spring = setting.springs;
    collider.damper = setting.dampers;
    collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness = setting.stiffness;
}

void MotorControl::BeginWheels() {
    rpm = 0;
    motorizedWheels = 0;
    // Full throttle from rest gives 550, then 1045, and settles at 550 / (1 - 0.9) = 5500.
    wantedRPM = kWantedRpmPerStep * accel + kWantedRpmKept * wantedRPM;
}

void MotorControl::CountRevs(const Wheel& wheel, float neutralFactor) {
    if (!wheel.drive) return;
    ++motorizedWheels;
    if (NeutralGear) {
        rpm += neutralFactor * GetSetting().idleRPM * accel;
    } else if (brake && currentGear < 2) {
        // Braked wheels would report few revs, so in the lowest gears the throttle stands in for
        // them.
        rpm += GetSetting().idleRPM * accel;
    } else {
        rpm += wheel.collider->Rpm();
    }
}

bool MotorControl::BrakeWheel(Wheel& wheel, float slipUnderThrottle) {
    if (accel >= 0 && !(brake && wheel.back)) return false;
    // At full throttle a `slip` of 1 with a target of 5 becomes 1.04 after one braked wheel.
    slip = accel > 0 ? Lerp(slip, slipUnderThrottle, kSlipRateUnderThrottle * accel)
                     : Lerp(slip, 1, speed > 1 ? kSlipRateRolling : kSlipRateStanding);
    // With nothing wanted, `DriveWheel` gives no torque to a wheel that still turns.
    wantedRPM = 0;
    wheel.collider->brakeTorque = GetSetting().brakePower;
    // `w_rotate` stays put while no wheel rolls freely, so the model returns to the same angle at
    // each step and looks locked.
    wheel.rotation = w_rotate;
    return true;
}

float MotorControl::StiffnessAt(float totalSlip) const {
    // A total slip of 2 halves the stiffness. The floor prevents a division by zero and caps the
    // gain at a hundredfold.
    return GetSetting().stiffness / std::max(totalSlip, kLeastSlip);
}

void MotorControl::SpinModel(Wheel& wheel) const {
    const float turn = wheel.collider->Rpm() * kDegreesPerSecondPerRpm * Clock::kStepSeconds;
    wheel.rotation = Repeat(wheel.rotation + turn, 360);
}

float MotorControl::GapBelow(const Wheel& wheel, float scale) const {
    const Vec3 reach = wheel.wheel->Position() - wheel.collider->Ground()->point;
    // Positive when the model stands higher than its radius above the contact point. The wheel
    // must be grounded.
    return Dot(reach, Owner().Up()) / scale - wheel.collider->radius;
}

void MotorControl::TurnEngine() {
    // With no driven wheel the sum is left alone, which avoids dividing by zero.
    if (motorizedWheels > 1) rpm /= motorizedWheels;
    motorRPM = Lerp(std::abs(rpm * GetSetting().gears[currentGear]), motorRPM, kMotorRpmKept);
    // Dropping back to 5200 makes the revs bounce at the limit instead of sticking there.
    if (motorRPM > kRevLimit) motorRPM = kRevsAfterLimit;
}

void MotorControl::DriveWheel(const Wheel& wheel) const {
    if (!wheel.drive) return;
    const Setting& setting = GetSetting();
    WheelCollider& collider = *wheel.collider;
    if (std::abs(collider.Rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
        collider.motorTorque = 0;
    } else if (speed < (currentGear > 0 ? setting.LimitForwardSpeed : setting.LimitBackwardSpeed)) {
        const auto entry = static_cast<std::size_t>(motorRPM / efficiencyTableStep);
        const float efficiency = efficiencyTable[std::min(entry, efficiencyTable.size() - 1)];
        // The kept share makes the torque build up: a base of 100 gives 100, 190, 271 and
        // approaches 1000.
        collider.motorTorque = curTorque * setting.gears[currentGear] * efficiency +
                               kTorqueKept * collider.motorTorque;
    } else {
        collider.motorTorque = 0;
        collider.brakeTorque = kOverSpeedBrakeTorque;
    }
}

float MotorControl::SteerAngleAtSpeed(const Wheel& wheel) const {
    const float lock = GetSetting().maxSteerAngle;
    // With a lock of 30, a speed of 90 divides the angle by 3, while speeds up to 30 leave it
    // whole.
    return steer * wheel.maxSteer / Clamp(speed / lock, 1, lock);
}
