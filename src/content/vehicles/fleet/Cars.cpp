/*
 * Builds cars of each kind as recipes, and lists those that traffic draws on. BuildCar runs the
 * steps in an order that later ones rely on: status first, then picture, lamps and damage, doors,
 * wheels, colliders and finally the chassis. The measures pass from the wheels through the
 * colliders to the chassis. The use decides the rest: a pooled police car gets its siren and its
 * pursuit driving, and a parked car is put to sleep.
 */
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/fleet/CommonParts.h"
#include "content/vehicles/models/BikeMeshes.h"
#include "content/vehicles/models/CarMeshes.h"
#include "content/vehicles/models/Finishes.h"
#include "missions/trailers/Trailers.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Flare.h"
#include "platform/wheels/CarCameraSettings.h"
#include "population/police/PoliceLight.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/CarComponents.h"
#include "vehicles/parts/CarEnable.h"

namespace content::fleet {
namespace {

using namespace Corvane;

constexpr float kDoorSoundReach = 25;
constexpr float kSirenReach = 120;

/// Each comes once in each of its colours, and at least twice.
constexpr CarKind kTraffic[]{CarKind::Saloon, CarKind::Compact, CarKind::Taxi,      CarKind::Pickup,
                             CarKind::Van,    CarKind::Sports,  CarKind::CargoTruck};
// Caps the colours too: a kind with more paints than this would not show the last of them in
// traffic.
constexpr int kTrafficRounds = 5;

/// `AIVehicle::hashPolVehicle`, or 0 for a civilian's car.
int PoliceKindOf(CarKind kind) {
    if (kind == CarKind::Police) return 1;
    if (kind == CarKind::SwatVan) return 2;
    return kind == CarKind::ArmyTruck ? 3 : 0;
}

VehicleType JobOf(CarKind kind) {
    if (kind == CarKind::Taxi) return VehicleType::Taxi;
    return kind == CarKind::CargoTruck ? VehicleType::Cargo : VehicleType::None;
}

/// Returns the height of the highest.
float AddColliders(Object& root, const CarShape& shape) {
    // Takes the edges of a box and works out its size and centre. A bottom of 0.3 and a top of 0.9
    // give a height of 0.6, centred at 0.6.
    const auto add = [&](float halfWidth, float bottom, float top, float back, float front) {
        root.Add<BoxCollider>(Vec3{halfWidth * 2, top - bottom, front - back},
                              Vec3{0, (bottom + top) / 2, (back + front) / 2});
    };
    const bool panels = shape.back == CarShape::Back::Panels;
    // The lower body, from nose to tail. It starts at the ground clearance or at the sill,
    // whichever is higher.
    add(shape.halfWidth, std::max(kGroundClearance, shape.sill), shape.belt, shape.tail,
        shape.nose);
    // The cabin is 0.15 narrower on either side. With a panelled back it runs on to the tail, and
    // otherwise it ends with the roof.
    add(shape.halfWidth - 0.15f, shape.belt, shape.roof, panels ? shape.tail : shape.roofBack,
        shape.roofFront + 0.15f);
    if (!shape.IsTruck()) return shape.roof;
    // A truck gets a third box for its load, as wide as the lower body, from the tail to the deck.
    add(shape.halfWidth, shape.belt, shape.LoadTop(), shape.tail, shape.deck);
    return shape.LoadTop();
}

CarComponents& AddDoorsAndSeats(Object& root, const CarModel& model, const CarMeshes& meshes) {
    auto& parts = root.Add<CarComponents>();
    for (int index = 0; index < model.doors; ++index) {
        const Doorway way = DoorwayOf(model.shape, index);
        // Half a metre outwards from the hinge and a little behind the seat, at the height of the
        // root. With a hinge at x = -0.9 on the left, the exit is at -1.4.
        const Vec3 outside{way.hinge.x + way.side * 0.5f, 0, way.seat.z - 0.35f};
        parts.doors.push_back(
            {.door = ShowNear(root.AddChild("Door", way.hinge), meshes.doors[index]),
             .exit = AddHandle(root, way.side, outside),
             .left = way.side < 0});
        // Added in step with the doors, so that one index means a door and its seat in both lists.
        parts.sitPoint.emplace_back(root.AddChild("Seat", way.seat));
    }
    Object& latch = root.AddChild("Latch", kUp * model.shape.belt);
    parts.openDoor = AddPlacedSource(latch, kDoorSoundReach, Clip(Sound::DoorOpen));
    parts.closeDoor = AddPlacedSource(latch, kDoorSoundReach, Clip(Sound::DoorClose));
    return parts;
}

// A car whose light is not `working` still gets the whole bar, but its siren does not start by
// itself.
PoliceLight& AddPoliceLight(Object& root, const CarShape& shape, bool working) {
    Object& bar = root.AddChild("Police light", RoofTopOf(shape) + kUp * 0.22f);
    const auto addFlare = [&](float x, Color color) -> Flare& {
        auto& flare = bar.AddChild("Flare", kRight * x).Add<Flare>();
        flare.color = color;
        flare.size = 4;
        return flare;
    };
    SoundSource& siren = AddPlacedSource(bar, kSirenReach, Clip(Sound::SirenLoop));
    siren.loop = true;
    siren.playOnEnable = working;
    auto& light = bar.Add<PoliceLight>();
    light.red = addFlare(-0.38f, finish::kRedLens);
    light.blue = addFlare(0.38f, finish::kBlueLens);
    light.work = working;
    return light;
}

// AddBrakeLight looks up the root's Headlamps, so AddHeadlamps has to come first. The roof is left
// for BuildCar to fill in.
CarMeasures AddWheelsAndLights(Object& root, const CarModel& model, const CarMeshes& meshes) {
    const CarShape& shape = model.shape;
    const auto addWheel = [&](float axle, float side) -> Object& {
        // HubOf gives the wheel on the right, and a side of -1 mirrors it: {0.8, 0.3, 1.3} becomes
        // {-0.8, 0.3, 1.3}.
        return ShowNear(root.AddChild("Wheel", HubOf(shape, axle) * Vec3{side, 1, 1}),
                        side < 0 ? meshes.leftWheel : meshes.rightWheel);
    };
    return {.handling = model.handling,
            .massKg = model.massKg,
            .wheelRadius = shape.wheelRadius,
            .frontLeft = addWheel(shape.frontAxle, -1),
            .frontRight = addWheel(shape.frontAxle, 1),
            .rearLeft = addWheel(shape.rearAxle, -1),
            .rearRight = addWheel(shape.rearAxle, 1),
            .nose = shape.nose,
            .tail = shape.tail,
            .brakeLights = {AddBrakeLight(root, TailLampOf(shape)),
                            AddBrakeLight(root, TailLampOf(shape) * Vec3{-1, 1, 1})}};
}

/// Until the player comes, the car costs nothing but its picture.
void MakeDormant(Object& root, const CarChassis& chassis) {
    // CarEnable stays enabled and holds the wheels that are switched off next. What is put to
    // sleep here has to be woken again before the car can drive.
    root.Add<CarEnable>().wheels = chassis.wheels;
    chassis.wheels.SetActive(false);
    chassis.body.SetKinematic(true);
    chassis.controller.SetEnabled(false);
    chassis.camera.SetEnabled(false);
    // The three lookups are used unchecked: AddDoorsAndSeats must have added the first component,
    // and AddStatus the other two.
    root.Get<CarComponents>()->SetEnabled(false);
    root.Get<AIVehicle>()->SetEnabled(false);
    root.Get<VehicleHit>()->SetEnabled(false);
}

void BuildCar(Object& root, CarKind kind, Use use, int colour) {
    const CarModel& model = ModelOf(kind);
    const CarShape& shape = model.shape;
    const CarMeshes& meshes = MeshesOf(kind, colour);

    AIVehicle& vehicle = AddStatus(root, use, model.health);
    vehicle.vehicleType = JobOf(kind);
    vehicle.hashPolVehicle = PoliceKindOf(kind);
    // A parked police car keeps its police kind but does not drive as one. FitDriver picks the
    // driver by this flag, so it has to be set before that runs.
    vehicle.policeAI = use == Use::Pooled && vehicle.hashPolVehicle != 0;

    // The name matters, because ShowDistant looks this child up.
    ShowNear(root.AddChild("Body"), meshes.body);
    ShowGlass(root, meshes.glass);
    ShowDistant(root, meshes.distant);
    AddHeadlamps(root, root, meshes.lampGlow, shape.nose, 10);
    AddDamage(root, {0, shape.belt, shape.frontAxle}, meshes.wreck, 1);
    CarComponents& parts = AddDoorsAndSeats(root, model, meshes);
    // The army truck has a police kind as well, but no light bar.
    if (kind == CarKind::Police || kind == CarKind::SwatVan)
        parts.policeLight = AddPoliceLight(root, shape, use == Use::Pooled);

    CarMeasures measures = AddWheelsAndLights(root, model, meshes);
    if (CanTow(kind))
        root.AddChild(std::string(Corvane::kHitchName),
                      {0, kHitchHeight, shape.tail + kHitchInset});
    // Fills the last gap in the measures before either chassis reads them.
    measures.roof = AddColliders(root, shape);
    // The racer leaves here with a chassis of its own, so it does not go dormant even if it is
    // parked.
    if (kind == CarKind::Racer) {
        AddNitroChassis(root, measures);
        return;
    }
    const CarChassis chassis = AddCarChassis(root, measures);
    if (use == Use::Parked) MakeDormant(root, chassis);
}

}  // namespace

bool CanTow(CarKind kind) {
    switch (kind) {
        case CarKind::Pickup:
        case CarKind::Van:
        case CarKind::CargoTruck:
        case CarKind::ArmyTruck: return true;
        default: return false;
    }
}

Recipe Car(CarKind kind, Use use, int colour) {
    // The lambda holds copies of its arguments, so the recipe can be built long after this call.
    return {ModelOf(kind).name, [=](Object& root) { BuildCar(root, kind, use, colour); }};
}

std::vector<Recipe> Traffic() {
    std::vector<Recipe> recipes;
    // Colours on the outside and kinds on the inside, so the first round lists each kind once
    // before any comes again.
    for (int colour = 0; colour < kTrafficRounds; ++colour) {
        for (const CarKind kind : kTraffic) {
            const int paints = static_cast<int>(ModelOf(kind).paints.size());
            // A kind with four paints joins rounds 0 to 3. One with a single paint joins rounds 0
            // and 1, and is then asked for a colour past its last paint.
            if (colour < std::max(paints, 2)) recipes.push_back(Car(kind, Use::Pooled, colour));
        }
    }
    return recipes;
}

// Hands out the work as separate jobs and runs none of it, so the caller can spread them over
// time. Only colour 0 is prepared for each kind.
std::vector<std::function<void()>> Preparations() {
    std::vector<std::function<void()>> jobs{[] { finish::Paintwork(); }, [] { BikeMeshesOf(0); }};
    for (int kind = 0; kind < kCarKindCount; ++kind)
        jobs.emplace_back([kind] { MeshesOf(static_cast<CarKind>(kind), 0); });
    return jobs;
}

}  // namespace content::fleet
