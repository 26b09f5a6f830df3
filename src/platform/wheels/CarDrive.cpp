/*
 * Turns a player's pedals or an external driver's inputs into steering, motor and brake torque for
 * the wheel colliders, once each physics step. Both sources end in the same input fields, which
 * ResolveInputs reduces to a `demand`; Steer, Drive and Brake apply it, and the assists then act
 * on the body itself. `localVelocity` and `demand` are set early in the step and read by the
 * methods after them, and Steer must come before CheckYaw, which reads `askedSteerAngle`.
 */
#include "platform/wheels/CarDrive.h"

#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/wheels/WheelCollider.h"

namespace platform {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr float kKmhPerMetreASecond = 3.6f;
/// Below this speed, in m/s, a car may change direction, and with no pedal down it is held.
constexpr float kStandstill = 0.6f;

// Full locks a second. The wheel comes back faster than it goes out, so a tap is a small turn.
constexpr float kSteerOutRate = 3.6f;
constexpr float kSteerBackRate = 7;
/// Added to the narrowed lock for the angle at which the tyres slip.
constexpr float kSlipDegrees = 1.2f;

/// An external driver takes any bend at this speed.
constexpr float kBendKmh = 38;
constexpr float kBendBrake = 0.6f;

constexpr float kDriveWhileChanging = 0.35f;
constexpr float kCoastDeceleration = 1.1f;  ///< In m/s², as is the next.
constexpr float kHandbrakeDeceleration = 30;
constexpr float kFrontBrakeShare = 0.64f;
/// The share of a tyre's grip that ABS and TCS let the pedals use.
constexpr float kAssistedGrip = 0.85f;

/// Below this speed, in m/s, and this angle, nothing counts as a slide.
constexpr float kSlideSpeed = 4;
constexpr float kSlideDegrees = 6;
constexpr float kCounterSteerShare = 0.45f;
// Shares of the error that are put right in a second.
constexpr float kYawCheckRate = 7;
constexpr float kHandbrakeYawCheckRate = 0.8f;
constexpr float kBendRate = 1.2f;

/// The cosine of the tilt beyond which a car lies on its side or roof.
constexpr float kOverturned = 0.4f;
constexpr float kRightingSeconds = 3;
constexpr float kRightingLift = 0.8f;

// Relies on `Corner` listing both front wheels before the rear ones.
bool IsFront(int corner) {
    return corner < CarDrive::kRearLeft;
}

// The torque that uses 85% of the tyre's peak grip under its present load: with grip 1, 3000 N and
// a radius of 0.3 m it is 765 Nm. A wheel off the ground gets 0.
float AssistedTorque(const WheelCollider& wheel) {
    const FrictionCurve& curve = wheel.forwardFriction;
    const float grip = std::min(curve.Evaluate(curve.extremumSlip), WheelCollider::kMostGrip);
    return wheel.Ground() ? kAssistedGrip * grip * wheel.Ground()->load * wheel.radius : 0;
}

}  // namespace

void CarDrive::StartEngine() {
    // The clip plays only on the change from stopped to running.
    if (!std::exchange(engineRunning, true) && bodySound) bodySound->PlayOnce(startClip);
}

float CarDrive::Speed() const {
    return Length(body->Velocity()) * kKmhPerMetreASecond;
}

Vec3 CarDrive::CentreOfMass() const {
    return body->WorldCentreOfMass();
}

void CarDrive::OnCreate() {
    body = Owner().Get<Body>();
    if (steeringWheel) steeringWheelRest = steeringWheel->LocalRotation();
    if (!HasWheels()) return;
    const auto placeOf = [&](Corner corner) {
        return Owner().ToLocalPoint(wheels[corner].collider->Owner().Position());
    };
    rearAxle = (placeOf(kRearLeft) + placeOf(kRearRight)) / 2.0f;
    // CheckYaw divides by this, so the front wheels must not be level with the rear axle.
    wheelbase = placeOf(kFrontLeft).z - rearAxle.z;
    ShowLights();
}

void CarDrive::OnPhysicsStep() {
    // A player takes over from an external driver, who has to set the flag again afterwards.
    if (canControl) externalInput = false;
    if (!HasWheels()) return;
    if (!canControl && !externalInput) {
        Park();
        // Leaves a resting car alone, so that nothing below acts on it. Park has already put the
        // inputs at rest.
        if (body->IsSleeping()) return;
    }
    localVelocity = Owner().ToLocalDirection(body->Velocity());
    if (canControl) ReadPedals();

    demand = ResolveInputs();
    if (externalInput) GovernExternalDriver();
    const float topSpeed = tuning.topSpeed / kKmhPerMetreASecond;
    gearbox.Step(std::abs(localVelocity.z) / topSpeed, direction < 0 ? 1 : tuning.gears);
    Steer();
    Drive(demand.drive);
    Brake(demand.brake);

    if (IsGrounded() && localVelocity.z > kSlideSpeed) {
        PressDown();
        if (assists.stability) CheckYaw();
        if (assists.traction && handbrakeInput == 0) BendTravel();
    }
    // Outside the grounded branch, as a car on its roof has no wheels down.
    RightIfOverturned();
}

void CarDrive::OnDisable() {
    canControl = false;
    gearbox = {};
    steerInput = overturnedSeconds = 0;
}

void CarDrive::ReadPedals() {
    // Direction changes only near standstill: at 5 m/s forwards the back pedal brakes, and below
    // 0.6 m/s it selects reverse. With both pedals down, forward wins.
    if (pedals.forward > 0 && localVelocity.z > -kStandstill) direction = 1;
    if (pedals.forward == 0 && pedals.back > 0 && localVelocity.z < kStandstill) direction = -1;
    gasInput = pedals.forward;
    brakeInput = pedals.back;
    handbrakeInput = pedals.handbrake ? 1 : 0;
    // Out means further to the same side. From 0.5 towards -1 the wheel comes back at the fast
    // rate as far as the middle, and goes on at the slow one.
    const bool goingOut =
        pedals.steer * steerInput >= 0 && std::abs(pedals.steer) > std::abs(steerInput);
    steerInput =
        MoveTowards(steerInput, pedals.steer, (goingOut ? kSteerOutRate : kSteerBackRate) * kStep);
}

void CarDrive::Park() {
    direction = 1;
    gasInput = handbrakeInput = 0;
    brakeInput = 1;
    steerInput = MoveTowards(steerInput, 0, kSteerOutRate * kStep);
}

CarDrive::Demand CarDrive::ResolveInputs() const {
    // A stopped engine or a fully pressed clutch gives no drive, whatever the pedals say.
    const float power = engineRunning ? fuelInput * (1 - clutchInput) : 0;
    // The brake takes from the drive: with full power, full gas and a brake of 0.25 come to a
    // drive of 0.75.
    if (direction > 0) return {.drive = gasInput * (1 - brakeInput) * power, .brake = brakeInput};
    // In reverse, either pedal brakes while the car still rolls forwards or has no power.
    if (localVelocity.z > kStandstill || power == 0)
        return {.brake = std::max(brakeInput, gasInput)};
    // Backwards the pedals swap roles: the brake input drives and the gas brakes.
    return {.drive = brakeInput * (1 - gasInput) * power, .brake = gasInput};
}

void CarDrive::GovernExternalDriver() {
    const float kmh = localVelocity.z * kKmhPerMetreASecond;
    // Drive fades out over the last 1 km/h: with a limit of 62 it is halved at 61.5 and gone at
    // 62.
    demand.drive *= Clamp01(tuning.externalSpeedLimit - kmh);
    // The steering asks for more than the tyres can give at this speed, so drive is dropped and
    // the car slowed until the bend fits.
    if (kmh > kBendKmh && std::abs(steerInput) * tuning.steerLock > UsableLock()) {
        demand = {.brake = std::max(demand.brake, kBendBrake)};
    }
}

float CarDrive::UsableLock() const {
    const float squaredSpeed = localVelocity.z * localVelocity.z;
    // The angle whose turning circle needs just the `cornering` pull. With a wheelbase of 2.5 m
    // and a pull of 12 at 20 m/s it is atan(30 / 400), 4.3 degrees, or 5.5 with the slip. At rest
    // atan2 gives 90, and the full lock applies.
    const float narrowed = Degrees(std::atan2(wheelbase * tuning.cornering, squaredSpeed));
    return std::min(tuning.steerLock, narrowed + kSlipDegrees);
}

void CarDrive::Steer() {
    // A player's steering spans whatever lock is left at this speed; an external one is an angle.
    const float lock = UsableLock();
    // `direction` flips the external angle in reverse, where the same wheel angle swings the nose
    // the other way.
    askedSteerAngle = externalInput ? Clamp(steerInput * direction * tuning.steerLock, -lock, lock)
                                    : steerInput * lock;
    // `askedSteerAngle` stays free of the counter-steering below, so that CheckYaw measures
    // against what the driver wants.
    float angle = askedSteerAngle;
    // The first 6 degrees of a slide are ignored: 16 leave 10, which add 4.5 to the angle. The sum
    // may pass the narrowed lock, but not the full one.
    if (assists.steering) angle += MoveTowards(SlideAngle(), 0, kSlideDegrees) * kCounterSteerShare;
    angle = Clamp(angle, -tuning.steerLock, tuning.steerLock);
    wheels[kFrontLeft].collider->steerAngle = wheels[kFrontRight].collider->steerAngle = angle;
}

void CarDrive::Drive(float drive) {
    const float limit =
        (direction > 0 ? tuning.topSpeed : tuning.reverseSpeed) / kKmhPerMetreASecond;
    const float force = body->Mass() * tuning.acceleration * drive *
                        (gearbox.IsChanging() ? kDriveWhileChanging : 1);
    for (int corner = 0; corner < std::ssize(wheels); ++corner) {
        WheelCollider& wheel = *wheels[corner].collider;
        // The handbrake cuts the drive to the rear wheels, so the engine does not work against it.
        const float rearShare = (1 - tuning.frontDriveShare) * (1 - handbrakeInput);
        const float share = (IsFront(corner) ? tuning.frontDriveShare : rearShare) / 2;
        // Measured at the tread, so a spinning wheel loses torque by itself. At half the limit 75%
        // is left, at the limit none.
        const float pace = Clamp01(wheel.TreadSpeed() * direction / limit);
        float torque = force * share * (1 - pace * pace) * wheel.radius;
        if (assists.antiSpin) torque = std::min(torque, AssistedTorque(wheel));
        wheel.motorTorque = torque * direction;
    }
}

void CarDrive::Brake(float brake) {
    const bool coasting = demand.drive == 0;
    // With no drive and hardly any speed, the brakes go on fully to hold the car, even on a slope.
    const bool standing = coasting && Length(localVelocity) < kStandstill;
    const float deceleration =
        std::max(tuning.braking * (standing ? 1 : brake), coasting ? kCoastDeceleration : 0);
    for (int corner = 0; corner < std::ssize(wheels); ++corner) {
        WheelCollider& wheel = *wheels[corner].collider;
        // For one wheel of a pair. The axle shares add up to 1, so the four wheels together ask
        // for mass times `deceleration`.
        const float axleTorque = body->Mass() * wheel.radius / 2;
        const float share = IsFront(corner) ? kFrontBrakeShare : 1 - kFrontBrakeShare;
        float torque = axleTorque * share * deceleration;
        // Holding a standing car is exempt from the limit.
        if (assists.antiLock && !standing) torque = std::min(torque, AssistedTorque(wheel));
        // Added after the ABS limit, so the handbrake can still lock the rear wheels.
        if (!IsFront(corner)) torque += axleTorque * kHandbrakeDeceleration * handbrakeInput;
        wheel.brakeTorque = torque;
    }
}

void CarDrive::PressDown() {
    const float press = tuning.downforce * localVelocity.z * localVelocity.z;
    body->AddForce(-Owner().Up() * press, ForceMode::Acceleration);
}

void CarDrive::CheckYaw() {
    // The yaw rate of a car that follows its front wheels without slipping: speed times tan(angle)
    // over wheelbase.
    const float asked = localVelocity.z * std::tan(Radians(askedSteerAngle)) / wheelbase;
    const float yaw = Dot(body->AngularVelocity(), Owner().Up());
    // Only what lies outside 0 to `asked` counts. With 0.5 asked, a yaw of 0.8 is 0.3 too much,
    // 0.3 is left alone, and -0.2 is checked in full. Turning too little is never helped.
    const float excess = yaw - Clamp(yaw, std::min(asked, 0.0f), std::max(asked, 0.0f));
    // A pulled handbrake weakens the check, so that a player can start a slide on purpose.
    const float rate = Lerp(kYawCheckRate, kHandbrakeYawCheckRate, handbrakeInput);
    body->AddTorque(-Owner().Up() * (excess * rate), ForceMode::Acceleration);
}

void CarDrive::BendTravel() {
    // The minus sign turns the travel back towards the nose. It is a rotation, so the speed stays
    // the same.
    const float bend = -MoveTowards(SlideAngle(), 0, kSlideDegrees) * kBendRate * kStep;
    if (bend != 0) body->SetVelocity(AngleAxis(bend, Owner().Up()) * body->Velocity());
}

void CarDrive::RightIfOverturned() {
    // A car that nobody drives, or whose engine is off, stays as it lies.
    const bool driven = engineRunning && (canControl || externalInput);
    const bool stranded =
        driven && Owner().Up().y < kOverturned && Length(localVelocity) < kStandstill;
    // The three seconds must be unbroken; one step upright or moving starts them again.
    overturnedSeconds = stranded ? overturnedSeconds + kStep : 0;
    if (overturnedSeconds < kRightingSeconds) return;
    overturnedSeconds = 0;
    // Keeps the heading, but drops pitch and roll. The lift gives the car room to turn over above
    // the ground.
    Owner().SetWorldPose(
        {body->WorldCentreOfMass() + kUp * kRightingLift, LookRotation(Level(Owner().Forward()))});
    body->SetAngularVelocity(Vec3{0});
}

// At least three of the four wheels.
bool CarDrive::IsGrounded() const {
    return std::ranges::count_if(wheels, [](const Wheel& w) { return w.collider->IsGrounded(); }) >
           2;
}

float CarDrive::SlideAngle() const {
    if (localVelocity.z < kSlideSpeed) return 0;
    // Taken at the rear axle, whose wheels do not steer: in a turn without slip it travels
    // straight along the car and the angle is near 0, while the centre of mass already moves
    // sideways.
    const Vec3 rear = Owner().ToLocalDirection(body->VelocityAt(Owner().ToWorldPoint(rearAxle)));
    return Degrees(std::atan2(rear.x, rear.z));
}

}  // namespace platform
