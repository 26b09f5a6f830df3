/*
 * Runs one taxi ride each time the object is enabled. It chooses two zones from one list, moves
 * the stop zone to the first and stands a pooled passenger beside it. The first button press holds
 * the car and sends him to it; the second lets him out and reports the distance. Deactivate cleans
 * up at whichever stage the job ends.
 */
#include "missions/jobs/MissionTaxi.h"

#include "game/hub/GameManager.h"
#include "missions/jobs/MissionController.h"
#include "missions/jobs/Passenger.h"
#include "population/brain/AIManager.h"
#include "population/pools/PoolerForAI.h"
#include "population/spawning/DestroyGameObject.h"
#include "population/traffic/AIVehicle.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"
#include "vehicles/cars/CarController.h"

namespace Corvane {

void MissionTaxi::OnEnable() {
    passengerSeated = false;
    if (carGetPoints.empty()) carGetPoints = ZonesUnder(containerCarGetPoints);
    if (carGetPoints.empty() || !stopPlace) return;

    carGetPoint = Random().Pick(carGetPoints);
    carGetPos = PointIn(*carGetPoint);
    MoveStopPlace(*stopPlace, carGetPos, *carGetPoint);

    carSetPoint = FarZone(carGetPoints, carGetPos, metersBetween);
    carSetPos = PointIn(*carSetPoint);
    distance = Length(carSetPos - carGetPos);

    // Must follow MoveStopPlace, because the waiting point hangs under the stop zone.
    TakePassenger();
}

void MissionTaxi::OnStart() {
    // A second try, for when OnEnable got no passenger.
    if (!passenger) TakePassenger();
}

void MissionTaxi::TakePassenger() {
    if (!PoolerForAI::instance || !passengerGetPoint) return;
    const Pose at = passengerGetPoint->WorldPose();
    passenger = PoolerForAI::instance->TakeFromPool(PoolObjs::humans, at.position, at.rotation);
    if (!passenger) return;
    if (const Ref<AIManager> brain = passenger->Get<AIManager>()) brain->InitTaxi();
    // Set again after InitTaxi, so he begins at the kerb whatever happened to his pose in between.
    passenger->SetWorldPose(at);
    passenger->Add<Passenger>();
}

void MissionTaxi::OnBtnAction() {
    if (passengerSeated) {
        DropOff();
    } else {
        PickUp();
    }
}

void MissionTaxi::PickUp() {
    passengerSeated = true;
    // The stop zone moves on before the car is looked up, so the ride goes on even when no car is
    // found to brake.
    MoveStopPlace(*stopPlace, carSetPos, *carSetPoint);
    const Ref<GameManager> city = GameManager::instance;
    if (!city || !city->player) return;
    Object& car = city->player->Root();
    playerCar = car.Get<CarController>();
    if (playerCar) playerCar->LongBrake();
    const Ref<AIManager> brain = passenger ? passenger->Get<AIManager>() : nullptr;
    if (brain) brain->TaxiComponent(car);
}

void MissionTaxi::DropOff() {
    if (const Ref<SocialInstance> social = SocialInstance::Instance)
        social->UnlockAchievement(GameServiceIds::achievement_taxi_driver);
    AnalyticsEvent::Send(AnalyticsEvent::TAXI_COMPLETE);
    // Cleared before MissionComplete, which calls Deactivate: FreeHeldCar then returns at once.
    passengerSeated = false;
    ReleasePassenger();
    if (MissionController* const controller = Controller()) controller->MissionComplete(distance);
    // Deactivate has dropped the passenger by now but not `playerCar`, so the car can still be
    // braked.
    if (playerCar) playerCar->LongBrake();
}

void MissionTaxi::ReleasePassenger() {
    if (!passenger) return;
    if (const Ref<AIManager> brain = passenger->Get<AIManager>()) brain->getOut = true;
    DestroyGameObject::EnableOn(*passenger);
    // Without this, his death or flight after the ride could fail the next job.
    if (const Ref<Passenger> guard = passenger->Get<Passenger>()) guard->Destroy();
}

void MissionTaxi::Deactivate() {
    const Ref<AIManager> brain = passenger ? passenger->Get<AIManager>() : nullptr;
    // Must run before `getOut` and the state change below, since it judges by the passenger's
    // present state.
    FreeHeldCar(brain.Get());
    if (passenger) {
        // A seated passenger is told to get out. One still at the kerb walks away, unless he is
        // already getting out or afraid.
        if (brain && passengerSeated) {
            brain->getOut = true;
        } else if (brain && !brain->getOut && !brain->fear) {
            brain->ChangeAIState(AIStates::walkAway);
        }
        if (const Ref<Passenger> guard = passenger->Get<Passenger>()) guard->Destroy();
        DestroyGameObject::EnableOn(*passenger);
    }
    passenger = nullptr;
}

void MissionTaxi::FreeHeldCar(const AIManager* brain) {
    // Nothing to give back if nobody was picked up, no car was found, or the driver has control
    // already.
    if (!passengerSeated || !playerCar || playerCar->canControl) return;
    const bool boarding =
        brain && brain->onTaxi && brain->aiState == AIStates::taxi && !brain->dead;
    if (boarding) return;
    const Ref<AIVehicle> vehicle = playerCar->Owner().Get<AIVehicle>();
    // Only a car that the player still drives is given back.
    if (vehicle && vehicle->vehicleStatus == VehicleStatus::Player) playerCar->canControl = true;
}

}  // namespace Corvane
