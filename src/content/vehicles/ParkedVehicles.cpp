/*
 * Stands cars, bikes, the locked car with its key and the repair points about the city.
 * PlaceVehicles first gives the profile a recipe and a marker for the player's own car, without
 * spawning that car, then runs three steps that add objects to the scene. Only the first of them
 * reports back: the references it gathers are the ones returned. Their order is the order of the
 * slots in the save, so an entry put in anywhere but at the end moves those behind it.
 */
#include "content/vehicles/ParkedVehicles.h"

#include "content/city/Places.h"
#include "content/sound/Sounds.h"
#include "content/templates/Pickups.h"
#include "content/vehicles/Fleet.h"
#include "content/vehicles/models/Tokens.h"
#include "game/profile/PlayerManager.h"
#include "vehicles/damage/CarHeal.h"
#include "vehicles/damage/CarRepairItem.h"
#include "vehicles/damage/CarRepairManager.h"
#include "vehicles/parts/CarComponents.h"
#include "vehicles/parts/CarKey.h"

namespace content {
namespace {

using namespace Corvane;
using enum CarKind;
using enum fleet::Use;

/// The parking places take these in turn.
constexpr CarKind kParkedKinds[]{Saloon, Compact, Pickup, Sports, Van};
constexpr int kRepairCost = 200;

/// Free repairs, in the middle of a street.
constexpr Place kCarHeals[]{places::OnRoad(72, 0, 0), places::OnRoad(-264, 96, 0),
                            places::OnRoad(72, -384, 0)};

Object& Park(Scene& scene, const Recipe& recipe, const Place& place) {
    Object& vehicle = scene.Add(recipe);
    vehicle.SetWorldPose(place.ToPose());
    return vehicle;
}

/// The taxi and the cargo truck always come back, for their jobs.
std::vector<Ref<Object>> ParkCarsAndBikes(Scene& scene) {
    constexpr int kKinds = std::size(kParkedKinds);
    std::vector<Ref<Object>> gone;
    for (int i = 0; const Place& place : places::kParkedCars) {
        // The kind changes with each place and the colour only after a full round: place 7 gives 7
        // % 5 = 2, a Pickup, in colour 7 / 5 = 1.
        gone.emplace_back(
            Park(scene, fleet::Car(kParkedKinds[i % kKinds], Parked, i / kKinds), place));
        ++i;
    }
    // Its slot comes after all of kParkedCars and before the bikes, so a longer kParkedCars moves
    // it and them.
    gone.emplace_back(Park(scene, fleet::Car(Racer, Parked), places::kParkedSportsCar));
    Park(scene, fleet::Car(Taxi, Parked), places::kParkedTaxi);
    Park(scene, fleet::Car(CargoTruck, Parked), places::kParkedCargoTruck);
    for (int colour = 0; const Place& place : places::kParkedBikes)
        gone.emplace_back(Park(scene, fleet::Bike(Parked, colour++), place));
    return gone;
}

void PlaceLockedCar(Scene& scene) {
    // It is not among the vehicles returned, so it has no slot in that list.
    Object& car = Park(scene, fleet::Car(Sports, Parked, 1), places::kLockedCar);
    car.SetName("Locked car");
    car.Get<CarComponents>()->Block();

    Object& stand = scene.Add("Car key", places::kLockedCarKey.position);
    pickups::AddDisplay(stand, KeyToken(), Color::Hex(0xFFE070), 1);
    auto& key = stand.Add<CarKey>();
    // The key refers to the spawned car itself, which is why the car is made before its key.
    key.car = car;
    key.clip = Clip(Sound::SecretDing);
}

void PlaceRepairs(Scene& scene) {
    // The cost and the sound of the paid points are set here, once. The free pickups below carry a
    // sound of their own and are given no cost.
    auto& manager = scene.Add("Repairs").Add<CarRepairManager>();
    manager.sound = Clip(Sound::Repair);
    manager.cost = kRepairCost;
    for (const Place& place : places::kRepairPoints) {
        Object& point = scene.Add("Repair point", place.position);
        pickups::AddDisplay(point, SpannerToken(), Color::Hex(0xFFB040), 2);
        point.Add<CarRepairItem>();
    }
    for (const Place& place : kCarHeals) {
        Object& pickup = scene.Add("Free repair", place.position);
        pickups::AddDisplay(pickup, SpannerToken(), Color::Hex(0x5CF08C), 1.5f);
        pickup.Add<CarHeal>().sound = Clip(Sound::Repair);
    }
}

}  // namespace

std::vector<Ref<Object>> PlaceVehicles(Scene& scene, PlayerManager& profile) {
    // This is a recipe and not an object, so the car does not stand in the scene yet.
    profile.ourCar = fleet::Car(Coupe, Parked);
    profile.respOurCar =
        scene.Add("Own car's place", places::kHomeCar.position, places::kHomeCar.Rotation());
    std::vector<Ref<Object>> garageCars = ParkCarsAndBikes(scene);
    PlaceLockedCar(scene);
    PlaceRepairs(scene);
    return garageCars;
}

}  // namespace content
