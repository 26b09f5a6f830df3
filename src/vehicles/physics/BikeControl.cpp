/*
 * Runs a bike on two wheel colliders, of which the front steers and the back drives. Each physics
 * step reads the inputs, picks the gear, steps both wheels, turns the engine and then applies
 * drive and steering. Each frame turns the results into handlebar angle, lean and wheelie, and
 * corrects the roll. The two share state: the step sets `shifting` for the frame, and the frame
 * sets `Wheelie` for the step. Both stop early while the bike rests, and a crash ends the upright
 * hold.
 */
#include "vehicles/physics/BikeControl.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Gizmos.h"
#include "platform/render/Light.h"
#include "platform/wheels/SkidMarks.h"
#include "platform/wheels/WheelCollider.h"

namespace {

constexpr float kBikeReverseBelowSpeed = 1;
constexpr float kLightRate = 0.1f;
/// A light that fades by shares would never go out, so below this it counts as out.
constexpr float kDarkIntensity = 0.05f;

constexpr float kHandlebarRate = 10;  ///< The share of the way in a second, as is the next.
constexpr float kLeanRate = 5;
constexpr float kSpeedOfFullLean = 100;
constexpr float kSpeedOfPlainWheelie = 50;
constexpr float kWheelieDropFactor = 2.6f;
/// A smaller roll is left alone, so that a parked bike can sleep.
constexpr float kUprightDegrees = 0.01f;

constexpr float kBikeCoastBrakeTorque = 3000;
constexpr float kBikeSlipRate = 0.02f;
constexpr float kNeutralRevFactor = 2;
constexpr float kNitroVolume = 0.3f;
constexpr float kSpeedPerSkidVolume = 60;
constexpr float kLoudestSkid = 0.5f;

constexpr float kGroundAngularDrag = 10;
constexpr float kAirAngularDrag = 1;
constexpr Vec3 kAirCentreOfMass{0, 0.2f, 0};
constexpr Vec3 kAirPull{0, -10000, 0};

void SetHeight(Object& object, float height) {
    const Vec3 place = object.LocalPosition();
    object.SetLocalPosition({place.x, height, place.z});
}

void SwitchMarks(const WheelCollider& collider, bool on) {
    if (const auto marks = collider.Owner().Get<SkidMarks>()) marks->SetEnabled(on);
}

}  // namespace

BikeControl::BikeSetting::BikeSetting() {
    springs = 35000;
    dampers = 4000;
    shiftCentre = {0, -0.6f, 0};
    maxSteerAngle = 30;
    shiftUpRPM = 4000;
    idleRPM = 700;
    stiffness = 1;
}

void BikeControl::OnCreate() {
    Prepare(bikeLights.brakeLights);
    // The handlebar and the front wheel's model are both turned relative to this rest pose, so it
    // has to be read before the first frame changes it.
    if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->LocalRotation();
    const ConnectWheel& given = bikeWheels.wheels;
    wheels = {SetWheelComponent(*given.wheelFront, *given.AxleFront, false),
              SetWheelComponent(*given.wheelBack, *given.AxleBack, true)};
}

void BikeControl::OnFrame() {
    Attend();
    if (IsResting()) return;
    ShowSteering();
    if (crash) {
        bikeSetting.MainBody->SetLocalRotation(kNoRotation);
        Wheelie = 0;
        return;
    }
    Rear();
    StandUpright();
}

void BikeControl::OnPhysicsStep() {
    // Runs ahead of the resting test, so that a change of `crash` reaches the body even while it
    // sleeps.
    myRigidbody->FreezeRotation(crash ? kNoAxes : Axes{.z = true});
    if (IsResting()) return;
    MeasureSpeed();
    // Hang() may have moved the centre of mass for flight, so each step starts from the ground
    // setting again.
    myRigidbody->SetCentreOfMass(bikeSetting.shiftCentre);
    ReadInputs();
    ShiftAutomatically(kBikeReverseBelowSpeed);
    // Follows the gear choice, which needs the driver's own sign: a pull back in reverse, once
    // turned positive, would count as a wish to leave reverse.
    TurnThrottleInReverse();
    if (!IsOff()) ShowLights();

    BeginWheels();
    for (WheelComponent& wheel : wheels) StepWheel(wheel);
    TurnEngine();
    for (const WheelComponent& wheel : wheels) {
        DriveWheel(wheel);
        wheel.collider->steerAngle = SteerAngleAtSpeed(wheel);
    }
    SoundEngine();
}

void BikeControl::OnDrawGizmos() {
    if (!bikeSetting.showNormalGizmos) return;
    constexpr Color kRed{1, 0, 0, 0.5f};
    const Mat4 space = Owner().LocalToWorld();
    Gizmos::Box(kUp / 1.6f, {0.5f, 1, 2.5f}, kRed, Gizmos::Style::Solid, space);
    Gizmos::Sphere(bikeSetting.shiftCentre, 0.2f, kRed, Gizmos::Style::Solid, space);
}

BikeControl::WheelComponent BikeControl::SetWheelComponent(Object& model, Object& axle, bool back) {
    WheelCollider& collider = AddCollider(model);
    collider.Owner().SetLocalPosition(collider.Owner().LocalPosition() * Vec3{0, 1, 1});
    collider.forwardFriction = {
        .extremumSlip = 0.4f, .asymptoteSlip = 0.8f, .asymptoteValue = 0.5f};
    collider.sidewaysFriction = {
        .extremumSlip = 0.2f, .extremumValue = 3, .asymptoteSlip = 0.5f, .asymptoteValue = 1};
    FitCollider(collider, bikeWheels.setting);

    WheelComponent wheel;
    wheel.wheel = model;
    wheel.axle = axle;
    wheel.collider = collider;
    wheel.startPos = axle.LocalPosition();
    wheel.maxSteer = back ? 0 : bikeSetting.maxSteerAngle;
    wheel.drive = wheel.back = back;
    return wheel;
}

void BikeControl::ShowSteering() {
    const float seconds = Clock::Delta();
    steer2 = LerpAngle(steer2, -steer * bikeSetting.maxSteerAngle, kHandlebarRate * seconds);
    // Full right steer with the defaults heads for -30 degrees of handlebar. That gives a lean of
    // -45 at 100 km/h or more, and of -22.5 at 50.
    const float lean = steer2 * bikeSetting.maxTurn * Clamp01(speed / kSpeedOfFullLean);
    MotorRotation = LerpAngle(MotorRotation, lean, kLeanRate * seconds);

    const float angle = wheels[0].collider->steerAngle;
    if (bikeSetting.bikeSteer) {
        bikeSetting.bikeSteer->SetLocalRotation(SteerRotation * Euler(0, 0, -angle));
    }
    wheels[0].wheel->SetLocalRotation(SteerRotation * Euler(0, angle, 0));
}

void BikeControl::Rear() {
    const float change = bikeSetting.speedWheelie * Clock::Delta();
    Wheelie = Clamp(Wheelie, 0, bikeSetting.maxWheelie);
    // The faster the bike, the slower it rears: with the defaults by 30 degrees a second at 50
    // km/h and by 15 at 100. Without nitro it drops at 78, so 40 degrees are gone in about half a
    // second.
    Wheelie = shifting ? Wheelie + change / (speed / kSpeedOfPlainWheelie)
                       : MoveTowards(Wheelie, 0, kWheelieDropFactor * change);
}

void BikeControl::StandUpright() {
    const float worldRoll = Owner().EulerAngles().z;
    // Past 90 degrees the target is 180 and not 0, whichever is nearer. For a bike without a
    // parent, a roll of 170 is corrected by 10, and one of 80 by -80.
    const float flipRotate = worldRoll > 90 && worldRoll < 270 ? 180 : 0;
    const float correction = DeltaAngle(Owner().LocalEuler().z, flipRotate);
    if (std::abs(correction) > kUprightDegrees) {
        myRigidbody->MoveRotation(Owner().Rotation() * Euler(0, 0, correction));
    }
    bikeSetting.MainBody->SetLocalEuler({-Wheelie, 0, correction + MotorRotation});
}

void BikeControl::ShowLights() const {
    const float wanted = accel < 0 || speed < 1 ? Light::kFullLampIntensity : 0;
    for (const Ref<Light>& light : bikeLights.brakeLights) {
        light->intensity = Lerp(light->intensity, wanted, kLightRate);
        light->SetEnabled(light->intensity > kDarkIntensity);
    }
}

void BikeControl::StepWheel(WheelComponent& wheel) {
    WheelCollider& collider = *wheel.collider;
    collider.SetEnabled(!crash);
    if (const auto own = wheel.wheel->Get<Collider>()) own->SetEnabled(crash);

    CountRevs(wheel, kNeutralRevFactor);
    // BrakeWheel() has to run first, since its answer decides whether RollFreely() may overwrite
    // the brake torque. A held brake button rules that out too.
    if (!BrakeWheel(wheel, bikeSetting.slipBrake) && !brake) RollFreely(wheel);
    if (wheel.back) {
        collider.forwardFriction.stiffness = collider.sidewaysFriction.stiffness =
            StiffnessAt(slip);
    }
    // Runs once for each wheel, so twice a step, and `shifting` keeps the back wheel's answer for
    // Rear().
    shifting = RunNitro(true, bikeSetting.bikePower, kNitroVolume);
    SpinModel(wheel);
    wheel.wheel->SetLocalEuler({wheel.rotation, 0, 0});

    // Only MainBody rears, so the front collider can still touch the ground during a wheelie. That
    // wheel is then treated as hanging, which drops its axle and ends its skid.
    if (collider.IsGrounded() && (wheel.back || Wheelie == 0)) {
        TouchGround(wheel);
    } else {
        Hang(wheel);
    }
}

void BikeControl::RollFreely(const WheelComponent& wheel) {
    wheel.collider->brakeTorque = accel == 0 ? kBikeCoastBrakeTorque : 0;
    slip = Lerp(slip, 1, kBikeSlipRate);
    w_rotate = wheel.rotation;
}

void BikeControl::TouchGround(WheelComponent& wheel) {
    ShowSkid(wheel, bikeParticles.brakeParticlePrefab,
             std::min(speed / kSpeedPerSkidVolume, kLoudestSkid));
    const float travel = bikeWheels.setting.Distance;
    SetHeight(*wheel.axle, Clamp(wheel.axle->LocalPosition().y - GapBelow(wheel),
                                 wheel.startPos.y - travel, wheel.startPos.y + travel));
    myRigidbody->SetAngularDrag(crash ? 0 : kGroundAngularDrag);
    SwitchMarks(*wheel.collider, true);
}

void BikeControl::Hang(const WheelComponent& wheel) {
    SwitchMarks(*wheel.collider, false);
    StopSkid(wheel);
    SetHeight(*wheel.axle, wheel.startPos.y - bikeWheels.setting.Distance);
    // Each wheel that hangs pulls, so a bike with both in the air is pulled down twice a step.
    if (wheels[0].collider->IsGrounded() || wheels[1].collider->IsGrounded()) return;
    // Reached only with both wheels off the ground. The next step puts the centre of mass back,
    // but this drag stays until TouchGround() sets another.
    myRigidbody->SetCentreOfMass(kAirCentreOfMass);
    myRigidbody->SetAngularDrag(kAirAngularDrag);
    myRigidbody->AddForce(kAirPull);
}
