#include "population/traffic/AIVehicle.h"

#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "missions/actors/MissionActors.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "population/brain/AIManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/cars/CarController.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"

using namespace Corvane;

namespace {

constexpr float kSunkMetres = 5;
/// With nobody at the wheel, the engine alone slows a car by about 1.5 m/s each second.
constexpr float kEngineDrag = 0.1f;
/// Below this, in m/s, a car without a driver stays where it has rolled to.
constexpr float kRestingSpeed = 1;

}  // namespace

Ref<AIVehicle> AIVehicle::DrivenByPlayer(const Collider& part) {
    const Object& root = part.Owner().Root();
    const Ref<AIVehicle> vehicle = root.HasTag(tags::kVehicle) ? root.Get<AIVehicle>() : nullptr;
    return vehicle && vehicle->vehicleStatus == VehicleStatus::Player ? vehicle : nullptr;
}

void AIVehicle::Init() {
    init = true;
    ResetCondition();
    react = policeAI;
    maxSpeed = std::exchange(calmMaxSpeed, std::nullopt).value_or(maxSpeed);
    vehicleStatus = VehicleStatus::AI;
    AIActive = true;
    ResetDriver();
    CheckWays();
    if (!carCon) carCon = Owner().Get<CarController>();
    if (!carCon) return;
    carCon->AIInit();
    carCon->SSSInit(false);
}

void AIVehicle::CheckWays() {
    const Ref<Node> waypoint = currentNode ? currentNode->Get<Node>() : nullptr;
    waysCur = currentNode && !waypoint;
    // Cleared too: a car that is brought back from a one-way road onto a two-way road would
    // otherwise keep the offset that it drew there, and drive on the wrong side.
    if (waypoint) oneWay = waypoint->mode == Node::kOneWay;
    waysNext = nextNode && !nextNode->Get<Node>();
    waysActive = false;
}

void AIVehicle::SpeedOff(float speed) {
    if (!calmMaxSpeed) calmMaxSpeed = maxSpeed;
    maxSpeed = speed;
}

void AIVehicle::OnEnable() {
    if (std::exchange(awoken, true)) return;
    if (awakeInit && !init) {
        ResetCondition();
        AIActive = false;
    }
    if (!rb) rb = Owner().Get<Body>();
    if (!carCon) carCon = Owner().Get<CarController>();
}

void AIVehicle::OnPhysicsStep() {
    CheckWater();
    const Ref<GameManager> hub = GameManager::instance;
    if (hub && Owner().Position().y < hub->waterLevel - kSunkMetres) {
        if (const Ref<ArenaCar> arena = Owner().Get<ArenaCar>()) arena->ArenaSpawn();
        if (const auto despawner = Owner().Get<DestroyGameObject>()) despawner->Pooling();
        if (!IsLive()) return;
    }
    if (AIActive) {
        Drive();
    } else {
        RollWithoutDriver();
    }
}

void AIVehicle::ResetCondition() {
    if (GameManager::instance) player = GameManager::instance->player;
    stop = notPol = dead = inWater = hitting = false;
    Heal();
}

void AIVehicle::CheckWater() {
    const bool driven =
        vehicleStatus == VehicleStatus::AI || vehicleStatus == VehicleStatus::Player;
    if (!inWater || !driven) return;
    const Vec3 centre = carCon ? carCon->CentreOfMass() : rb->WorldCentreOfMass();
    if (centre.y >= GameManager::instance->waterLevel) return;
    for (const Ref<Object>& occupant : Occupants()) {
        if (const auto boarding = occupant->Get<DriveVehicle>()) boarding->FastOut();
        if (const auto brain = occupant->Get<AIManager>()) brain->FastOut();
    }
}

/// Whoever drove it is dead or gone without stopping it, and his foot is off the pedal: it rolls
/// on, steering where its wheels point, until it comes to rest or runs into something.
void AIVehicle::RollWithoutDriver() {
    if (vehicleStatus != VehicleStatus::EmptyOn || !carCon || !carCon->externalInput) return;
    carCon->direction = 1;
    carCon->gasInput = 0;
    carCon->brakeInput = Length(rb->Velocity()) < kRestingSpeed ? 1 : kEngineDrag;
}

std::vector<Ref<Object>> AIVehicle::Occupants() const {
    if (const auto car = Owner().Get<CarComponents>()) return car->Occupants();
    const auto bike = Owner().Get<BikeComponents>();
    if (bike && bike->Rider()) return {bike->Rider()};
    return {};
}
