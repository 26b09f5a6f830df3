/*
 * Builds what makes a car drive, in two ways that share a frame of body, controller, camera
 * settings and a holder for the wheel colliders. AddCarChassis picks a row of kFeels by the car's
 * handling and wires four tuned colliders and their models into the CarController. AddNitroChassis
 * leaves that controller without colliders and hands its own to a VehicleControl, which also gets
 * the springs, powers and gears. In both, the frame comes first, since the wheels hang from its
 * holder, and the wheel models end up under hubs.
 */
#include "content/sound/AudioService.h"
#include "content/vehicles/Chassis.h"
#include "content/vehicles/chassis/Fittings.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleSystem.h"
#include "platform/wheels/SkidMarks.h"
#include "platform/wheels/WheelCollider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/physics/VehicleControl.h"

namespace content {
namespace {

using namespace chassis;

/// All of it is relative to the car's mass, which therefore tells only in a crash.
struct Feel {
    CarTuning tuning;
    float grip;
    float travel;  ///< Of the suspension: the longer, the more the body sways.
    /// The height of the centre of mass, as a share of the track. No grip may tip the car over.
    float topHeaviness;
    Sound engine;
    // A row that names no horn gets this one; only the truck's does.
    Sound horn = Sound::Horn;
};

// clang-format off
/// By `Handling`.
constexpr Feel kFeels[]{
    // acceleration, top, reverse, gears, front drive, braking, lock, cornering
    {{4.6f, 120, 32, 4, 0.8f, 11,    40, 13.5f}, 1.5f,  0.26f, 0.19f, Sound::EngineSmall},
    {{5.1f, 145, 35, 5, 0.4f, 11,    37, 13},    1.5f,  0.28f, 0.19f, Sound::EngineSaloon},
    {{8,    190, 45, 6, 0.3f, 14,    36, 16},    1.8f,  0.2f,  0.15f, Sound::EngineSports},
    {{4.9f, 130, 35, 4, 0.3f, 10,    38, 11.5f}, 1.35f, 0.34f, 0.21f, Sound::EngineSaloon},
    {{4,    115, 30, 4, 0.5f, 9.5f,  40, 11},    1.3f,  0.32f, 0.22f, Sound::EngineSmall},
    {{3,    95,  25, 5, 0.4f, 8.5f,  44, 10},    1.2f,  0.32f, 0.23f, Sound::EngineTruck, Sound::TruckHorn},
    {{6.6f, 170, 42, 5, 0.4f, 13,    39, 15},    1.7f,  0.24f, 0.17f, Sound::EngineSports},
};
// clang-format on

constexpr float kDamping = 0.55f;
// A car of 1400 kg gets wheels of 21 kg each.
constexpr float kWheelMassShare = 0.015f;
/// The back holds a little better than the front, so that a car runs wide before it spins.
constexpr float kRearGripFactor = 1.12f;
constexpr float kSlidingGripShare = 0.8f;
constexpr float kCrashReach = 70;

// This is measured in the world, and serves as a local length because the root has a scale of 1.
float TrackOf(const CarMeasures& car) {
    return Distance(car.frontLeft->Position(), car.frontRight->Position());
}

/// Between the axles, so that the car stands level.
Vec3 CentreOfMass(const Object& root, const CarMeasures& car, float topHeaviness) {
    const Vec3 middle =
        root.ToLocalPoint((car.frontLeft->Position() + car.rearRight->Position()) / 2.0f);
    // A car tips once the sideways pull, in g, passes half the track divided by this height, which
    // is 1 / (2 * topHeaviness). For the saloon's 0.19 that is about 2.6, well above its rear grip
    // of 1.5 * 1.12 = 1.68. A new row with more grip or a higher centre has to keep that margin.
    return {0, topHeaviness * TrackOf(car), middle.z};
}

/// What every car has, before any wheel is fitted.
CarChassis AddFrame(Object& root, const CarMeasures& car, float topHeaviness) {
    const float length = car.nose - car.tail;
    // The box is as wide as the track, as high as the roof and as long as the distance between the
    // bumpers. The tail is negative, hence the subtraction.
    Body& body = AddBody(root, car.massKg, CentreOfMass(root, car, topHeaviness),
                         {TrackOf(car), car.roof, length});
    Object& wheels = root.AddChild("Wheel colliders");
    wheels.SetLayer(layers::kWheels);
    FitDriver(root, car.nose, TrackOf(car) / 2);
    return {body, root.Add<CarController>(), AddFraming(root, length, car.roof), wheels};
}

WheelCollider& AddCollider(Object& holder, const Object& model, const Suspension& suspension) {
    // The mount is the top of the suspension's stroke and so stands above the wheel's centre by
    // the headroom. It is placed from the model's position, which must still be the one that the
    // caller gave it.
    const Vec3 top = holder.ToLocalPoint(model.Position()) + kUp * suspension.Headroom();
    Object& mount = holder.AddChild(model.Name() + " collider", top);
    auto& collider = mount.Add<WheelCollider>();
    mount.Add<SkidMarks>();
    return collider;
}

// Only the ordinary cars come through here. The nitro car passes the same radius, mass and spring
// values to its VehicleControl instead.
void FitWheel(WheelCollider& wheel, const CarMeasures& car, const Suspension& suspension,
              float grip) {
    wheel.radius = car.wheelRadius;
    wheel.mass = car.massKg * kWheelMassShare;
    wheel.travel = suspension.travel;
    wheel.spring = suspension.spring;
    wheel.damper = suspension.damper;
    wheel.forwardFriction = {0.2f, 1, 0.9f, kSlidingGripShare, grip};
    wheel.sidewaysFriction = {0.11f, 1, 0.7f, kSlidingGripShare, grip};
}

void FitEffects(Object& root, CarDrive& drive, const CarMeasures& car, const Feel& feel) {
    drive.steeringWheel = car.steeringWheel;
    drive.brakeLights = car.brakeLights;
    drive.reverseLights = car.reverseLights;
    drive.engineSound = AddLoop(root, feel.engine);
    drive.skidSound = AddLoop(root, Sound::SkidLoop);
    drive.bodySound = AddPlacedSource(root, kCrashReach);
    drive.startClip = Clip(Sound::EngineStart);
    drive.crashClips = Clips(Sound::Crash);
    // The AIVehicle must already be on the root, as it is looked up here and not added.
    root.Get<AIVehicle>()->horn = AddHorn(root, feel.horn);
}

/// Torques follow the mass and the wheels, so that any such car drives alike.
void TuneNitroCar(VehicleControl& control, const CarMeasures& car, const Suspension& suspension) {
    // Force at the road is torque / radius and acceleration is force / mass, so both have to be in
    // the torque. A car of 1400 kg on wheels of 0.35 m has a heft of 490, which gives a carPower
    // of 14.7.
    const float heft = car.massKg * car.wheelRadius;
    control.carWheels.setting = {.Radius = car.wheelRadius,
                                 .Weight = car.massKg * kWheelMassShare,
                                 .Distance = suspension.travel,
                                 .brakeGain = heft / 2000};
    VehicleControl::CarSetting& setting = control.carSetting;
    setting.springs = suspension.spring;
    setting.dampers = suspension.damper;
    setting.carPower = heft * 0.03f;
    setting.shiftPower = heft * 0.075f;
    setting.brakePower = 6500;
    setting.maxSteerAngle = 28;
    setting.stiffness = 7;
    setting.gears = {-7, 9, 6.5f, 5, 4, 3.2f};
    // The gap to shiftDownRPM keeps the gearbox from hunting. Going from 9 to 6.5 at 3200 brings
    // the revs to 3200 * 6.5 / 9, about 2300, which is still above 1800; the later steps are
    // smaller and drop less.
    setting.shiftUpRPM = 3200;
    setting.shiftDownRPM = 1800;
    setting.LimitForwardSpeed = 160;
    setting.LimitBackwardSpeed = 30;
}

}  // namespace

CarChassis AddCarChassis(Object& root, const CarMeasures& car) {
    // The handling is the index, so the rows must stay in the order of the enum, and a new kind
    // needs a row at its own place.
    const Feel& feel = kFeels[static_cast<int>(car.handling)];
    const CarChassis chassis = AddFrame(root, car, feel.topHeaviness);
    CarDrive& drive = chassis.controller;
    drive.tuning = feel.tuning;

    // Each of the four springs is made for a quarter of the mass.
    const Suspension suspension = Suspension::For(car.massKg / 4, feel.travel, kDamping);
    // This order has to match the corner numbers of CarDrive, because the index picks the slot in
    // its wheels, and the test for the rear relies on both rear wheels coming last.
    const std::array models{car.frontLeft, car.frontRight, car.rearLeft, car.rearRight};
    for (int corner = 0; corner < std::ssize(models); ++corner) {
        const bool rear = corner >= CarDrive::kRearLeft;
        WheelCollider& collider = AddCollider(chassis.wheels, *models[corner], suspension);
        FitWheel(collider, car, suspension, feel.grip * (rear ? kRearGripFactor : 1));
        AddHub(root, *models[corner]);
        drive.wheels[corner] = {.collider = collider, .model = models[corner]};
        if (!rear) continue;
        // Smoke rises only at the rear. Its place is taken under the mount at half a wheel radius
        // above the ground, 17.5 cm for a wheel of 0.35 m, and it is a child of the root so that
        // it does not spin with the wheel.
        const Vec3 tread = Level(collider.Owner().LocalPosition()) + kUp * (car.wheelRadius / 2);
        drive.wheels[corner].smoke = AddTyreSmoke(root.AddChild("Tyre smoke", tread));
    }
    FitEffects(root, drive, car, feel);
    return chassis;
}

CarChassis AddNitroChassis(Object& root, const CarMeasures& car) {
    constexpr float kTopHeaviness = 0.15f;
    constexpr float kTravel = 0.2f;
    /// Its tyres give way as they are steered, and this keeps the tail from swinging on.
    constexpr float kAngularDrag = 3.5f;

    const CarChassis chassis = AddFrame(root, car, kTopHeaviness);
    chassis.body.SetAngularDrag(kAngularDrag);
    const Suspension suspension = Suspension::For(car.massKg / 4, kTravel, kDamping);
    // All four hubs share this parent, which lies at the height of the wheels' centres plus the
    // headroom, the same height as the tops of the colliders.
    Object& hubs = root.AddChild("Hubs", kUp * (car.wheelRadius + suspension.Headroom()));
    // The collider is made before the hub, while the model is still where the caller put it.
    const auto fit = [&](Object& model, Ref<Object>& hub, Ref<WheelCollider>& collider) {
        collider = AddCollider(chassis.wheels, model, suspension);
        hub = AddHub(hubs, model);
    };

    auto& control = root.Add<VehicleControl>();
    VehicleControl::ConnectWheel& wheels = control.carWheels.wheels;
    fit(*car.frontRight, wheels.frontRight, wheels.wcFR);
    fit(*car.frontLeft, wheels.frontLeft, wheels.wcFL);
    fit(*car.rearRight, wheels.backRight, wheels.wcBR);
    fit(*car.rearLeft, wheels.backLeft, wheels.wcBL);
    // A trailer's wheels turn with these.
    chassis.controller.wheels[CarDrive::kRearLeft].model = car.rearLeft;
    chassis.controller.wheels[CarDrive::kRearRight].model = car.rearRight;

    TuneNitroCar(control, car, suspension);
    // It is read back from the body, so that the control and the body cannot disagree about the
    // centre.
    control.carSetting.shiftCentre = chassis.body.CentreOfMass();
    control.carSetting.carSteer = car.steeringWheel;
    control.carSetting.hitGround = {Street()};
    control.carLights = {car.brakeLights, car.reverseLights};
    control.carParticles.brakeParticlePerfab = SkidEffect();
    FitSounds(root, Sound::EngineSports, control.carSounds);
    FitFlames(root, {0, kGroundClearance + 0.08f, car.tail}, TrackOf(car) / 4,
              control.carParticles);
    return chassis;
}

}  // namespace content
