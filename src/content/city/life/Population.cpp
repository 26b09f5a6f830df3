#include "content/city/life/Population.h"

#include "content/city/Places.h"
#include "content/templates/People.h"
#include "content/vehicles/Fleet.h"
#include "game/hub/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "population/spawning/CreateAI.h"

namespace content {
namespace {

using namespace Corvane;

constexpr int kBikesInTraffic = 3;
/// The most that a chase has at once, with a crew that arrives on top of the cap.
constexpr int kOfficersOfAKind = 7;
/// Drivers count as people too, so the walkers must be out before the traffic has filled the cap.
constexpr float kSecondsBetweenWalkers = 0.25f;
// From here on they are specks in the picture.
constexpr float kPersonUnnoticedMetres = 45;
constexpr float kVehicleUnnoticedMetres = 85;

PoolerForAI& AddPools(Scene& scene) {
    using fleet::Use;
    auto& pools = scene.Add("Pools").Add<PoolerForAI>();
    pools.navmeshPoint = scene.Add("Muster point");
    pools.navmeshPoint->SetPosition(places::kPoliceStationDoor.position);

    pools.citizens = people::Citizens();
    pools.vehicles = fleet::Traffic();
    for (int colour = 0; colour < kBikesInTraffic; ++colour)
        pools.vehicles.push_back(fleet::Bike(Use::Pooled, colour));
    pools.amountH = pools.amountV = 1;

    pools.polices = {people::PoliceOfficer()};
    pools.swats = {people::SwatOfficer()};
    pools.soldiers = {people::Soldier()};
    pools.amountPol = pools.amountSWAT = pools.amountSold = kOfficersOfAKind;

    pools.polVeh = {fleet::Car(CarKind::Police, Use::Pooled)};
    pools.swatVeh = {fleet::Car(CarKind::SwatVan, Use::Pooled)};
    pools.soldVeh = {fleet::Car(CarKind::ArmyTruck, Use::Pooled)};
    pools.amountPolVeh = pools.amountSWATVeh = pools.amountSoldVeh = 1;
    return pools;
}

/// Somewhat wider than a person, so that nobody appears at the very edge of the picture.
Collider& AddProbe(Object& hub) {
    Object& probe = hub.AddChild("Spawn probe");
    probe.SetActive(false);
    return probe.Add<BoxCollider>(Vec3{1.5f, 2, 1.5f}, kUp);
}

}  // namespace

PoolerForAI& AddPopulation(Scene& scene, GameManager& hub, const RoadGraph& roads, Camera& view) {
    auto& spawner = hub.Owner().Add<CreateAI>();
    spawner.cam = view;
    spawner.checkBound = AddProbe(hub.Owner());
    spawner.paths = roads.paths;
    spawner.humanUnnoticed = kPersonUnnoticedMetres;
    spawner.vehicleUnnoticed = kVehicleUnnoticedMetres;
    spawner.humanTime = kSecondsBetweenWalkers;
    // Without stars their caps are 0, so this only makes sure that any crime brings them.
    spawner.createPolice = spawner.createPoliceVeh = true;
    return AddPools(scene);
}

}  // namespace content
