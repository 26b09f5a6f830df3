/*
 * Steps a four-wheeled car through crash sensing, input, gears, lights, wheels and sound. The
 * wheels take two passes with `TurnEngine` between them, because the torque of the second needs
 * the revs that the first has summed. `slip` and `slip2` link the rest: braking, rolling, crashes
 * and knocks change them, and `SetGrip` divides the tyres' forward stiffness by their sum. A
 * contact writes the `slip2` of the other car, not its own.
 */
#include "vehicles/physics/VehicleControl.h"

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Light.h"
#include "platform/wheels/WheelCollider.h"
#include "population/traffic/AIVehicle.h"

namespace {

constexpr float kShortBrakeSeconds = 1;
constexpr float kReverseBelowSpeed = 5;
constexpr float kSteeringWheelDegrees = -120;
constexpr float kLightPerStep = 0.5f;
constexpr float kReverseLightAboveSpeed = 2;

constexpr float kCrashSpeedLoss = 10;  ///< In one step.
constexpr float kSpeedPerCrashSlip = 15;
constexpr float kMostSlip = 10;
constexpr float kKnockRecoveryPerStep = 0.1f;
constexpr float kSlipWhileTouched = 2;
constexpr Vec3 kSpinKeptInKnock{-0.5f, 0.5f, -0.5f};
constexpr Vec3 kVelocityKeptInKnock{1, 0.5f, 1};

constexpr float kBurnoutSlip = 5;
constexpr float kRollingSlip = 1.5f;
constexpr float kStandingSlip = 0.01f;
constexpr float kSlipRate = 0.02f;
constexpr float kFastSpeed = 100;
constexpr float kSpeedOfRisingGrip = 50;
constexpr float kCoastBrakeTorque = 1000;

constexpr float kNitroBelowSteer = 0.2f;
constexpr float kSkidVolume = 0.3f;
constexpr float kAirborneWheelPull = 5000;  ///< In newtons.
constexpr float kLowestModel = -10;
constexpr float kModelSteerRate = 0.1f;
constexpr float kBrakedSteerRate = 0.02f;

void FadeLights(const std::vector<Ref<Light>>& lights, bool on) {
    for (const Ref<Light>& light : lights) {
        light->intensity =
            MoveTowards(light->intensity, on ? Light::kFullLampIntensity : 0, kLightPerStep);
        // The light goes off only when it has faded out completely, which `MoveTowards` reaches
        // exactly.
        light->SetEnabled(light->intensity != 0);
    }
}

Ref<VehicleControl> OtherCar(const Contact& contact) {
    return contact.otherObject->Root().Get<VehicleControl>();
}

}  // namespace

void VehicleControl::LongBrake() {
    // A short brake still running would otherwise clear `stopCar` when its second is up.
    shortBrake.Stop();
    stopCar = true;
}

void VehicleControl::ShortBrake() {
    // A repeated call neither restarts the second nor puts an end to a long brake.
    if (!stopCar) shortBrake = Start(ShortBrakeCoroutine());
}

void VehicleControl::OnCreate() {
    std::vector<Ref<Light>> lights = carLights.brakeLights;
    lights.insert(lights.end(), carLights.reverseLights.begin(), carLights.reverseLights.end());
    Prepare(lights);

    const ConnectWheel& given = carWheels.wheels;
    wheels = {SetWheelComponent(*given.frontRight, given.wcFR, false),
              SetWheelComponent(*given.frontLeft, given.wcFL, false),
              SetWheelComponent(*given.backRight, given.wcBR, true),
              SetWheelComponent(*given.backLeft, given.wcBL, true)};
    // The resting angle is kept so that each step can add the steering to it afresh, without the
    // turns piling up.
    if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->LocalEuler();
}

void VehicleControl::OnPhysicsStep() {
    if (IsResting()) return;
    MeasureSpeed();
    // Compares the speed just measured with that of the step before, so it must follow
    // `MeasureSpeed`.
    FeelCrash();
    myRigidbody->SetCentreOfMass(carSetting.shiftCentre);
    TakeInputs();
    if (carSetting.carSteer) {
        carSetting.carSteer->SetLocalEuler(steerCurAngle +
                                           kForward * (steer * kSteeringWheelDegrees));
    }
    ShiftAutomatically(kReverseBelowSpeed);
    TurnThrottleInReverse();
    if (!IsOff()) ShowLights();

    BeginWheels();
    for (WheelComponent& wheel : wheels) StepWheel(wheel);
    TurnEngine();
    for (const WheelComponent& wheel : wheels) {
        DriveWheel(wheel);
        SteerWheel(wheel);
    }
    SoundEngine();
}

void VehicleControl::OnContactEnter(const Contact& contact) {
    MotorControl::OnContactEnter(contact);
    const Ref<VehicleControl> other = OtherCar(contact);
    if (!other) return;
    // An impact at 25 is capped at 10, which `FeelCrash` then works off at 0.1 a step, in 100
    // steps.
    other->slip2 = std::min(Length(contact.relativeVelocity), kMostSlip);
    // Half the spin about the vertical is kept, and half of that about the other two axes is
    // turned round.
    myRigidbody->SetAngularVelocity(myRigidbody->AngularVelocity() * kSpinKeptInKnock);
    myRigidbody->SetVelocity(myRigidbody->Velocity() * kVelocityKeptInKnock);
}

void VehicleControl::OnContactStay(const Contact& contact) {
    // Touching holds the value at 2 and no higher. `SteerWheel` asks for more than 2, so a lasting
    // touch loosens the grip but does not dull the steering.
    if (const Ref<VehicleControl> other = OtherCar(contact)) other->slip2 = kSlipWhileTouched;
}

void VehicleControl::OnDrawGizmos() {
    if (!carSetting.showNormalGizmos) return;
    constexpr Color kRed{1, 0, 0, 0.5f};
    const Mat4 space = Owner().LocalToWorld();
    Gizmos::Box(kUp / 1.5f, {2.5f, 2, 6}, kRed, Gizmos::Style::Solid, space);
    // The matrix scales the point again, so the scale is divided out first.
    Gizmos::Sphere(carSetting.shiftCentre / Owner().Scale().x, 0.2f, kRed, Gizmos::Style::Solid,
                   space);
}

VehicleControl::WheelComponent VehicleControl::SetWheelComponent(Object& model,
                                                                 Ref<WheelCollider> given,
                                                                 bool back) {
    WheelCollider& collider = given ? *given : AddCollider(model);
    FitCollider(collider, carWheels.setting);
    // `SetGrip` replaces these three forward values at each step, but the two sideways asymptote
    // values below stay in force.
    collider.forwardFriction.extremumSlip = 2;
    collider.forwardFriction.asymptoteSlip = 20;
    collider.forwardFriction.asymptoteValue = 5000;
    collider.sidewaysFriction.asymptoteSlip = 2;
    collider.sidewaysFriction.asymptoteValue = 7500;

    WheelComponent wheel;
    wheel.wheel = model;
    wheel.collider = collider;
    wheel.startPos = collider.Owner().LocalPosition();
    wheel.pos_y = given ? model.Position().y : wheel.startPos.y;
    // A limit of 0 keeps the back wheels straight in both steering formulas, so `SteerWheel` needs
    // no special case.
    wheel.maxSteer = back ? 0 : carSetting.maxSteerAngle;
    wheel.drive = back ? carWheels.wheels.backWheelDrive : carWheels.wheels.frontWheelDrive;
    wheel.back = back;
    return wheel;
}

Sequence VehicleControl::ShortBrakeCoroutine() {
    stopCar = true;
    co_await Seconds(kShortBrakeSeconds);
    stopCar = false;
}

void VehicleControl::FeelCrash() {
    // Falling from 90 to 70 in one step sets `slip` to 90 / 15 = 6. `lastSpeed` starts below zero,
    // so the first step cannot pass for a crash.
    if (speed < lastSpeed - kCrashSpeedLoss && slip < kMostSlip)
        slip = lastSpeed / kSpeedPerCrashSlip;
    lastSpeed = speed;
    slip2 = MoveTowards(slip2, 0, kKnockRecoveryPerStep);
}

void VehicleControl::TakeInputs() {
    const bool byPlayer = AIVScript->vehicleStatus == VehicleStatus::Player;
    const bool driven = carWheels.wheels.frontWheelDrive || carWheels.wheels.backWheelDrive;
    // Only the player's car obeys `stopCar`. His inputs are not read meanwhile, so they cannot
    // release the brake.
    if (byPlayer && stopCar) {
        brake = true;
        accel = 0;
    } else if (!byPlayer || driven) {
        ReadInputs();
    }
    if (!driven) accel = 0;
}

void VehicleControl::ShowLights() const {
    // The brake lights also burn while the car stands.
    FadeLights(carLights.brakeLights, brake || accel < 0 || speed < 1);
    FadeLights(carLights.reverseLights, speed > kReverseLightAboveSpeed && currentGear == 0);
}

void VehicleControl::StepWheel(WheelComponent& wheel) {
    CountRevs(wheel, 1);
    // Under `brake` a front wheel without negative throttle does neither: it keeps the brake
    // torque it had and leaves `slip` alone.
    if (!BrakeWheel(wheel, kBurnoutSlip) && !brake) RollFreely(wheel);
    SetGrip(*wheel.collider);
    // Called once per wheel, as the nitro's rates expect, and refused while the car steers by 0.2
    // or more.
    RunNitro(std::abs(steer) < kNitroBelowSteer, carSetting.carPower, 1);
    // Must follow `BrakeWheel`, which resets the angle that the spin is added to.
    PoseModel(wheel);
    if (wheel.collider->IsGrounded()) {
        ShowSkid(wheel, carParticles.brakeParticlePerfab, kSkidVolume);
    } else {
        StopSkid(wheel);
        // Each wheel off the ground adds its own pull, so a car with all four in the air is
        // pressed down by 20000 N.
        myRigidbody->AddForce(-kUp * kAirborneWheelPull);
    }
}

void VehicleControl::RollFreely(const WheelComponent& wheel) {
    wheel.collider->brakeTorque = accel == 0 || NeutralGear ? kCoastBrakeTorque : 0;
    // Above a speed of 100 the target is 1 when going straight and grows with the steering; below
    // that it is a fixed 1.5.
    const float moving = speed > kFastSpeed ? std::abs(steer) + 1 : kRollingSlip;
    slip = Lerp(slip, speed > 0 ? moving : kStandingSlip, kSlipRate);
    // Remembers the angle at which `BrakeWheel` will hold the models once braking starts.
    w_rotate = wheel.rotation;
}

void VehicleControl::SetGrip(WheelCollider& collider) const {
    FrictionCurve& forward = collider.forwardFriction;
    forward.extremumSlip = 0.4f;
    forward.asymptoteSlip = 20;
    forward.asymptoteValue = 50;
    forward.stiffness = StiffnessAt(slip + slip2);

    FrictionCurve& sideways = collider.sidewaysFriction;
    sideways.extremumSlip = std::abs(steer) + 0.1f;
    // The value feeds on itself: at a speed of 60 it grows by a fifth each step up to 2, and at 40
    // it shrinks by a fifth down to 1.
    sideways.extremumValue = Clamp(sideways.extremumValue * speed / kSpeedOfRisingGrip, 1, 2);
}

void VehicleControl::PoseModel(WheelComponent& wheel) {
    SpinModel(wheel);
    wheel.rotation2 = Lerp(wheel.rotation2, wheel.collider->steerAngle, kModelSteerRate);
    Vec3 place = wheel.wheel->LocalPosition();
    // A gap of 0.2 lowers a model at -0.1 to -0.3, so it rests on the ground. In the air it hangs
    // at the full travel.
    place.y = wheel.collider->IsGrounded()
                  ? Clamp(place.y - GapBelow(wheel, Owner().Scale().x), kLowestModel, wheel.pos_y)
                  : -carWheels.setting.Distance;
    wheel.wheel->SetLocalPose({place, Euler(wheel.rotation, wheel.rotation2, 0)});
}

void VehicleControl::SteerWheel(const WheelComponent& wheel) const {
    float& angle = wheel.collider->steerAngle;
    // While braking or after a hard knock the wheels creep towards the full angle by 2% a step;
    // otherwise they take the angle for the speed at once.
    angle = brake || slip2 > kSlipWhileTouched
                ? Lerp(angle, steer * wheel.maxSteer, kBrakedSteerRate)
                : SteerAngleAtSpeed(wheel);
}
