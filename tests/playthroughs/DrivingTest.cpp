/*
 * Drives cars and a bike round the streets near home with simulated input, and checks what the
 * player would notice: doors, cameras, panels, speed, damage and money. Each test empties the
 * streets before EnterCity, so that no traffic spoils a route. A vehicle is then found by its
 * parking place, boarded from beside it and steered from point to point. ExpectOnFoot is the
 * common check that leaving a vehicle has undone everything that boarding changed.
 */
#include "character/control/CameraHandler.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/wheels/CarCamera.h"
#include "playthroughs/Parking.h"
#include "playthroughs/Playthrough.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/damage/CarRepairManager.h"
#include "vehicles/parts/CarComponents.h"

namespace {

using namespace Corvane;
namespace places = content::places;

// Does not check for null, so it is for use after EnterCity.
GameManager& Hub() {
    return *GameManager::instance;
}

// Writes to the saved settings, so call it before EnterCity.
void EmptyTheStreets() {
    save::kTrafficVehicles.Set(0);
    save::kTrafficPeople.Set(0);
}

/// Clockwise round the block that lies south of home, from its northern side.
void DriveLap(Player& player) {
    // The corners form a square with sides of 90 metres, so a lap is about 360, the figure that
    // the distance check in Car expects.
    constexpr Vec3 kCorners[]{{-99, 0, -3}, {-99, 0, -93}, {-189, 0, -93}, {-189, 0, -3}};
    for (const Vec3 corner : kCorners) {
        // Each corner takes two calls, a fast approach and then a slower one for the turn. A fatal
        // failure here leaves only this function, so callers wrap DriveLap in the same macro to
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(corner, 14, 22));
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(corner, 7));
    }
    player.DriveTo({-160, 0, -3}, 8);
    player.Stop();
}

// Uses only non-fatal checks, so one run shows everything that was left in the wrong state.
void ExpectOnFoot(const StatesManager& hero) {
    EXPECT_EQ(hero.curState, CharState::normal);
    // While driving he is a child of the seat. If he stayed one, the car would carry him along.
    EXPECT_FALSE(hero.Owner().Parent());
    EXPECT_THAT(hero.Owner().Up(), IsNear(kUp, 0.001f));
    EXPECT_TRUE(Hub().TPS_UI->IsActive());
    EXPECT_FALSE(Hub().Car_UI->IsActive());
    EXPECT_TRUE(Hub().playerCamera->IsEnabled());
    EXPECT_TRUE(Hub().playerCamera->mainCamera->IsEnabled());
    EXPECT_FALSE(Hub().cam->IsOn());
    EXPECT_FALSE(Hub().vehicleCamera->IsEnabled());
}

TEST_F(Playthrough, Car) {
    EmptyTheStreets();
    EnterCity();
    float lapsDriven = 0;
    for (const content::Place& place : {places::kParkedCars[0], places::kParkedSportsCar}) {
        Object& car = VehicleAt(place);
        SCOPED_TRACE(car.Name());
        // The sports car comes second, so a finished lap marks it. The two cars also cover both
        // answers of HasWheels.
        const bool isSportsCar = lapsDriven > 0;
        ASSERT_EQ(car.Get<CarController>()->HasWheels(), !isSportsCar);
        // The sports car is entered by its other door, from the opposite side, yet he must still
        // end up in the driver's seat.
        const Door& door = car.Get<CarComponents>()->doors[isSportsCar ? 1 : 0];
        player.PlaceAt(Beside(car, isSportsCar ? 2.4f : -2.4f));

        ASSERT_NO_FATAL_FAILURE(player.ReachFor(car, door.exit->Tag()));
        EXPECT_TRUE(
            RunUntil([&] { return Angle(door.door->LocalRotation(), kNoRotation) > 44; }, 2));
        // The panel appears only once he is seated, and by then the door that was seen to open
        // must have closed again.
        ASSERT_TRUE(RunUntil([] { return Hub().Car_UI->IsActive(); }, 2));
        EXPECT_LT(Angle(door.door->LocalRotation(), kNoRotation), 0.5f);
        EXPECT_EQ(Hero().Owner().Parent(), car.Get<CarComponents>()->sitPoint[0]);
        EXPECT_TRUE(Hub().cam->IsOn());
        EXPECT_FALSE(Hub().playerCamera->mainCamera->IsEnabled());

        ASSERT_NO_FATAL_FAILURE(player.DriveTo({place.position.x + 2, 0, -4}, 6));
        // Six metres a second is 21.6 kilometres an hour, which lies within the allowed 14 to 26.
        EXPECT_NEAR(std::stoi(Hub().speedText->GetText()), 20, 6);
        Photograph(car.Name() + "-driving");
        ASSERT_NO_FATAL_FAILURE(DriveLap(player));
        // Counted before the checks below, which divide by it. It also sets the parking spot, at x
        // -132 for the first car and -144 for the second.
        ++lapsDriven;
        EXPECT_NEAR(save::kMetresDriven.Get() / lapsDriven, 360, 60);
        // The saved distance grows in whole steps of 50: a value of 350 passes and 372 does not.
        EXPECT_EQ(std::fmod(save::kMetresDriven.Get(), 50.0f), 0);

        // Out of the way of the next lap.
        player.DriveTo({-120 - 12 * lapsDriven, 0, 4}, 6);
        player.Stop();
        ASSERT_NO_FATAL_FAILURE(player.GetOut());
        ExpectOnFoot(Hero());
        // Both cars are left on the left side, even the sports car, which he entered from the
        // right.
        EXPECT_LT(car.ToLocalPoint(player.Position()).x, -1) << "Not by the driver's door";
        EXPECT_EQ(car.Get<AIVehicle>()->vehicleStatus, VehicleStatus::EmptyOn);
        Photograph(car.Name() + "-left");
        const Vec3 parked = car.Position();
        // The key that would reverse a driven car must now leave it standing.
        player.Hold({Key::S}, 2);
        EXPECT_THAT(car.Position(), IsNear(parked, 0.3f)) << "It still obeys the keys";
    }
}

TEST_F(Playthrough, Bike) {
    EmptyTheStreets();
    EnterCity();
    Object& bike = VehicleAt(places::kParkedBikes[0]);
    player.PlaceAt(Beside(bike, 2.5f));
    ASSERT_NO_FATAL_FAILURE(player.Board(bike, tags::kRightHandle));
    EXPECT_TRUE(Hub().Car_UI->IsActive());

    ASSERT_NO_FATAL_FAILURE(player.DriveTo({-125, 0, -1}, 7));
    const Object& view = Hub().playerCamera->mainCamera->Owner();
    // In the bike's own axes negative z is behind, so the camera has to follow from more than 3
    // metres back.
    EXPECT_LT(bike.ToLocalPoint(view.Position()).z, -3);
    EXPECT_LT(Angle(Level(view.Forward()), bike.Forward()), 20);
    Photograph("bike-riding");
    ASSERT_NO_FATAL_FAILURE(DriveLap(player));
    EXPECT_GE(save::kMetresDriven.Get(), 300);

    // The view stays where it is dragged for two seconds, and then swings back.
    hands.MoveMouse({400, 0});
    // Just short of the two seconds, so the view must still be where the drag left it.
    RunSeconds(1.8f);
    EXPECT_NEAR(Angle(Level(view.Forward()), bike.Forward()), 80, 5);
    // Now 3.8 seconds after the drag, which covers the rest of the wait and the swing back.
    RunSeconds(2);
    EXPECT_LT(Angle(Level(view.Forward()), bike.Forward()), 2);

    ASSERT_NO_FATAL_FAILURE(player.GetOut());
    ExpectOnFoot(Hero());
    RunSeconds(1);
    EXPECT_LT(bike.ToLocalPoint(player.Position()).x, -0.4f);
    EXPECT_NEAR(player.Position().y, 0, 0.05f);
    EXPECT_LT(Angle(Level(view.Forward()), bike.Forward()), 20) << "The view has jumped";
    Photograph("bike-left");
}

TEST_F(Playthrough, WreckAndSink) {
    EmptyTheStreets();
    Own(weapon_id::kAk47, 600);
    save::kMoney.Set(1000);
    EnterCity();
    Hero().EquipRuntimeWeapon(weapon_id::kAk47);
    // Stands 17 metres in front of the car, facing it, and holds the trigger until the condition
    // is met or 30 seconds pass. The car is read only before the first shot, so it may be
    // destroyed while this runs.
    const auto shootUntil = [&](const Object& car, const std::function<bool()>& done) {
        player.PlaceAt({car.Position() + car.Forward() * 17.0f, car.EulerAngles().y + 180});
        player.AimAt(car.Position() + kUp * 0.7f);
        hands.Hold(Key::MouseLeft);
        EXPECT_TRUE(RunUntil(done, 30));
        hands.Lift(Key::MouseLeft);
    };

    // Shot until it smokes, and mended for money.
    const Ref<AIVehicle> first = VehicleAt(places::kParkedCars[1]).Get<AIVehicle>();
    shootUntil(first->Owner(), [&] { return first->smokeParticle->IsActive(); });
    EXPECT_LT(first->mHealth, first->health / 3);
    RunSeconds(1);
    Photograph("smoking");
    player.PlaceAt(Beside(first->Owner(), -2.2f));
    ASSERT_NO_FATAL_FAILURE(player.Board(first->Owner()));
    // Goes round by the streets, corner by corner, because each DriveTo heads for a single point.
    for (const Vec3 point : {Vec3{-160, 0, -4}, {-99, 0, -3}, {-99, 0, -94}, {-120, 0, -93}}) {
        ASSERT_NO_FATAL_FAILURE(player.DriveTo(point, 7));
    }
    player.DriveTo(places::kRepairPoints[0].position, 4, 1.5f);
    EXPECT_EQ(first->mHealth, first->health);
    EXPECT_FALSE(first->smokeParticle->IsActive());
    // Exactly one repair is charged, however long the car stays at the point.
    EXPECT_EQ(Money(), 1000 - FindByType<CarRepairManager>()->cost);

    // Down the beach and into the sea.
    first->Owner().SetWorldPose(places::kBeach.ToPose());
    hands.Hold(Key::W);
    // Nobody presses a key to get out: the sinking car has to release him by itself.
    ASSERT_TRUE(RunUntil([&] { return Hero().curState != CharState::car; }, 20));
    hands.Lift(Key::W);
    ExpectOnFoot(Hero());
    EXPECT_LT(first->rb->WorldCentreOfMass().y, content::city::kSeaLevel);
    RunSeconds(1);
    Photograph("sunk");
    EXPECT_TRUE(Hero().states.inWater);
    EXPECT_TRUE(player.HeadFor(places::kBeach.position, 30)) << "He cannot wade ashore";

    // Shot to pieces.
    player.PlaceAt(places::kHome);
    const Ref<Object> second = VehicleAt(places::kParkedCars[0]);
    // Read beforehand, because the car that holds the name may no longer exist after the
    // explosion.
    const std::string wreckName = second->Get<AIVehicle>()->destrBody->Name();
    // The car may be either destroyed or switched off, and the reference is tested before it is
    // used.
    shootUntil(*second, [&] { return !second || !second->IsActive(); });
    RunSeconds(0.3f);
    Photograph("explosion");
    RunSeconds(3);
    Photograph("wreck");
    const Ref<Object> wreck = FindByName(wreckName);
    ASSERT_TRUE(wreck);
    // The wreck has to lie within 2 metres of where the car was parked.
    EXPECT_THAT(wreck->Position(), IsNear(places::kParkedCars[0].position, 2));

    // Locked until he has fetched its key.
    Object& locked = VehicleAt(places::kLockedCar);
    player.PlaceAt(Beside(locked, -3));
    player.HeadFor(locked.Get<CarComponents>()->doors[0].exit->Position(), 2);
    // He has walked up to the door, so the missing button is due to the lock and not to the
    // distance.
    EXPECT_FALSE(Hub().getInVehicle->IsActive());
    // Starts 3 metres to the side, so that he picks the key up by walking to it.
    player.PlaceAt({places::kLockedCarKey.position + kRight * 3.0f});
    player.WalkTo(places::kLockedCarKey);
    player.PlaceAt(Beside(locked, -3));
    // The same approach as before now has to succeed. Board can fail fatally by itself, so no
    // check follows.
    player.Board(locked);
}

}  // namespace
