/*
 * Spawns the vehicles of the fleet one after another on the same empty stretch of road, checks
 * their parts, how they stand and how much they draw, then destroys each and looks for its wreck.
 * The stage is shared, so each round must clear away what it leaves.
 */
#include "content/city/Places.h"
#include "content/vehicles/Fleet.h"
#include "platform/physics/Body.h"
#include "platform/render/MeshRenderer.h"
#include "platform/wheels/WheelCollider.h"
#include "playthroughs/Playthrough.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"
#include "vehicles/parts/CarEnable.h"

namespace {

using namespace content;
using namespace Corvane;
using enum CarKind;
using enum fleet::Use;

/// An empty road, near enough to home to stay in play, and out of the reach of a blast.
constexpr Place kStage = places::OnRoad(-130, -2, 90);

// The defaults describe a plain two-seater without a police light or a job, so the table names
// only what differs.
struct Expected {
    Recipe recipe;
    int seats = 2;
    bool policeLight = false;
    VehicleType job = VehicleType::None;
};

void ExpectParts(Object& vehicle, const Expected& expected) {
    EXPECT_EQ(vehicle.Get<AIVehicle>()->vehicleType, expected.job);
    // Motorcycles have handles instead of doors and seats, so they are finished here and never
    // reach the checks for cars.
    if (const auto bike = vehicle.Get<BikeComponents>()) {
        EXPECT_FALSE(bike->Rider());
        EXPECT_TRUE(bike->leftHandleTrigger->HasTag(tags::kLeftHandle));
        EXPECT_TRUE(bike->rightHandleTrigger->HasTag(tags::kRightHandle));
        return;
    }
    const CarComponents& car = *vehicle.Get<CarComponents>();
    ASSERT_EQ(std::ssize(car.sitPoint), expected.seats);
    ASSERT_EQ(std::ssize(car.doors), expected.seats);
    EXPECT_TRUE(car.Occupants().empty());
    EXPECT_EQ(static_cast<bool>(car.policeLight), expected.policeLight);
    for (int i = 0; i < expected.seats; ++i) {
        const Door& door = car.doors[i];
        // Doors and seats share their index. Numbers 0 and 3 are on the left, 1 and 2 on the
        // right, and the tag of the exit must agree with the side.
        EXPECT_EQ(door.left, i == 0 || i == 3);
        EXPECT_TRUE(door.exit->HasTag(door.left ? tags::kLeftHandle : tags::kRightHandle));
        // A positive product means that the exit faces towards its seat and not away from it. It
        // must also be near the seat, measured along the ground.
        EXPECT_GT(Dot(door.exit->Forward(), car.sitPoint[i]->Position() - door.exit->Position()),
                  0);
        EXPECT_LT(Distance(door.exit->Position(), Level(car.sitPoint[i]->Position())), 1.2f);
    }
}

void ExpectStandingOnWheels(Object& vehicle) {
    // The vehicle was let go 0.2 above the road, so a height near zero and almost no speed show
    // that it has dropped onto its wheels and come to rest.
    EXPECT_NEAR(vehicle.Position().y, 0, 0.06f);
    EXPECT_LT(Distance(vehicle.Position(), kStage.position), 0.2f);
    EXPECT_LT(Angle(vehicle.Up(), kUp), 2);
    EXPECT_LT(Length(vehicle.Get<Body>()->Velocity()), 0.05f);
    const auto wheels = vehicle.GetAllInChildren<WheelCollider>();
    EXPECT_EQ(wheels.size(), vehicle.Get<BikeComponents>() ? 2u : 4u);
    for (const Ref<WheelCollider>& wheel : wheels) EXPECT_TRUE(wheel->IsGrounded());
}

/// The triangles of each draw that a camera so far away makes.
std::vector<int> DrawsAt(Object& vehicle, float distance) {
    std::vector<int> draws;
    for (const Ref<MeshRenderer>& part : vehicle.GetAllInChildren<MeshRenderer>()) {
        // The range includes its start but not its end, so at the distance where one model hands
        // over to the next only one of them is counted.
        if (part->drawRange.from <= distance && distance < part->drawRange.to)
            draws.push_back(part->SharedMesh()->TriangleCount());
    }
    return draws;
}

using Fleet = Playthrough;

TEST_F(Fleet, EveryVehicleHasItsPartsSettlesOnItsWheelsAndLeavesAWreck) {
    const auto car = [](CarKind kind) { return fleet::Car(kind, Parked); };
    const Expected kFleet[]{
        {fleet::Bike(Parked)},
        {car(Compact)},
        {car(Saloon)},
        {car(Sports)},
        {car(Pickup)},
        {car(Van)},
        {car(Coupe)},
        {car(Racer)},
        {.recipe = car(Taxi), .seats = 3, .job = VehicleType::Taxi},
        {.recipe = car(CargoTruck), .job = VehicleType::Cargo},
        {.recipe = car(Police), .seats = 4, .policeLight = true},
        {.recipe = car(SwatVan), .seats = 4, .policeLight = true},
        {.recipe = car(ArmyTruck), .seats = 4},
    };
    EnterCity();
    for (const Expected& expected : kFleet) {
        const Ref<Object> vehicle =
            Object::Spawn(expected.recipe, kStage.position + kUp * 0.2f, kStage.Rotation());
        SCOPED_TRACE(vehicle->Name());
        // Only vehicles with a CarEnable start dormant and have to be woken before they are
        // inspected.
        if (const auto dormant = vehicle->Get<CarEnable>()) dormant->Enable();
        RunSeconds(2.5f);
        ExpectParts(*vehicle, expected);
        ExpectStandingOnWheels(*vehicle);
        // Near by, a vehicle may take six draws and one more for each seat. At 100 it must be down
        // to a single draw of fewer than 600 triangles.
        EXPECT_LE(std::ssize(DrawsAt(*vehicle, 10)), 6 + expected.seats);
        EXPECT_THAT(DrawsAt(*vehicle, 100), testing::ElementsAre(testing::Lt(600)));

        vehicle->Get<VehicleHit>()->HitVehicle(10000, nullptr, Fraction::Enemy, false);
        RunSeconds(2.5f);
        // The handle turns empty once its object is destroyed, so this shows that the vehicle is
        // gone and the wreck has taken its place.
        EXPECT_FALSE(vehicle);
        const Ref<Object> wreck = FindByName("Wreck");
        ASSERT_TRUE(wreck);
        EXPECT_LT(Distance(wreck->Position(), kStage.position), 1);
        // Without this the wreck would stand in the way of the next vehicle, and the next search
        // by name could find the old one.
        wreck->DestroyNow();
    }
}

}  // namespace
