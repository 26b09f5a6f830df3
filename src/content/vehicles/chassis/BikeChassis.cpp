/*
 * Turns a bike's model into one that BikeControl can drive. AddBikeChassis gives the root its body
 * and driver's values, puts each wheel model under a hub and an axle within the leaning body, and
 * then fills in the control's settings, lights, sounds and flames. The control makes its own wheel
 * colliders from these settings, so MarkFitter adds the skid marks only once the object is
 * created.
 */
#include "content/vehicles/Chassis.h"
#include "content/vehicles/chassis/Fittings.h"
#include "platform/physics/Body.h"
#include "platform/wheels/SkidMarks.h"
#include "platform/wheels/WheelCollider.h"
#include "vehicles/physics/BikeControl.h"

namespace content {
namespace {

using namespace chassis;

/// Heavy for a bike, so that the pull which it gets in the air does not slam it down.
constexpr float kMassKg = 480;
constexpr float kCentreHeight = 0.3f;
constexpr float kTravel = 0.24f;
constexpr float kBikeDamping = 0.7f;
constexpr float kHalfWidth = 0.4f;
constexpr float kHeight = 1.2f;

/// Gives skid marks to the colliders that BikeControl has made for itself.
class MarkFitter final : public Component {
public:
    // It relies on BikeControl having made its colliders by now, which is why it is added to the
    // root after the control.
    void OnCreate() override {
        for (const auto& wheel : Owner().Get<BikeControl>()->wheels) {
            wheel.collider->Owner().Add<SkidMarks>().width = 0.12f;
        }
    }
};

/// Returns a pivot whose z runs down the steering column, and which carries the handlebar.
Object& AddSteeringColumn(Object& handlebar) {
    // The column takes the quarter turn that points z straight down, so that the pivot below it
    // starts with no rotation of its own and can be turned about z alone.
    Object& column =
        handlebar.Parent()->AddChild("Steering column", handlebar.LocalPosition(), Euler(90, 0, 0));
    Object& pivot = column.AddChild("Pivot");
    handlebar.SetParent(pivot);
    return pivot;
}

void Tune(BikeControl& control, float wheelRadius, const Suspension& suspension) {
    // A torque at the axle pushes with torque / radius, and the push needed grows with the mass,
    // so the powers follow mass times radius. At 0.32 m that is 480 * 0.32 = 153.6, and bikePower
    // becomes about 14.6.
    const float heft = kMassKg * wheelRadius;
    control.bikeWheels.setting = {.Radius = wheelRadius,
                                  .Weight = 14,
                                  .Distance = suspension.travel,
                                  .brakeGain = heft / 3000};
    BikeControl::BikeSetting& setting = control.bikeSetting;
    setting.springs = suspension.spring;
    setting.dampers = suspension.damper;
    setting.bikePower = heft * 0.095f;
    setting.shiftPower = heft * 0.2f;
    setting.brakePower = 14000;
    setting.maxSteerAngle = 22;
    setting.maxTurn = 2.2f;
    setting.maxWheelie = 22;
    setting.slipBrake = 1.5f;
    setting.stiffness = 2.3f;
    // The first ratio is negative and serves for reverse. The other five go from the shortest gear
    // to the longest.
    setting.gears = {-5, 9, 6.5f, 5, 4, 3.2f};
    setting.shiftUpRPM = 3200;
    setting.shiftDownRPM = 1800;
    setting.LimitForwardSpeed = 130;
    setting.LimitBackwardSpeed = 12;
}

}  // namespace

BikeControl& AddBikeChassis(Object& root, const BikeMeasures& bike) {
    // Only the z of this midpoint is used: the weight sits between the axles, on the centre line,
    // at a fixed height.
    const Vec3 middle =
        root.ToLocalPoint((bike.frontWheel->Position() + bike.backWheel->Position()) / 2.0f);
    const Vec3 centre{0, kCentreHeight, middle.z};
    AddBody(root, kMassKg, centre, {2 * kHalfWidth, kHeight, bike.nose - bike.tail});
    FitDriver(root, bike.nose, kHalfWidth);

    // Two wheels carry the bike, so each spring is made for half the mass.
    const Suspension suspension = Suspension::For(kMassKg / 2, kTravel, kBikeDamping);
    const auto fit = [&](Object& model, Ref<Object>& wheel, Ref<Object>& axle) {
        // The second hub goes between the axle and the model, so the wheel can spin within an axle
        // that does not. The axle is raised last and takes both of them up with it.
        axle = AddHub(*bike.mainBody, model);
        wheel = AddHub(*axle, model);
        axle->SetLocalPosition(axle->LocalPosition() + kUp * suspension.Headroom());
    };

    auto& control = root.Add<BikeControl>();
    BikeControl::ConnectWheel& wheels = control.bikeWheels.wheels;
    fit(*bike.frontWheel, wheels.wheelFront, wheels.AxleFront);
    fit(*bike.backWheel, wheels.wheelBack, wheels.AxleBack);
    root.Add<MarkFitter>();

    Tune(control, bike.wheelRadius, suspension);
    // This is the same centre that the body was given above, and the two have to agree.
    control.bikeSetting.shiftCentre = centre;
    control.bikeSetting.MainBody = bike.mainBody;
    if (bike.handlebar) control.bikeSetting.bikeSteer = AddSteeringColumn(*bike.handlebar);
    control.bikeSetting.hitGround = {Street()};
    control.bikeLights.brakeLights = bike.brakeLights;
    control.bikeParticles.brakeParticlePrefab = SkidEffect();
    FitSounds(root, Sound::EngineBike, control.bikeSounds);
    FitFlames(*bike.mainBody, {0, 0.45f, bike.tail + 0.2f}, 0.16f, control.bikeParticles);
    return control;
}

}  // namespace content
