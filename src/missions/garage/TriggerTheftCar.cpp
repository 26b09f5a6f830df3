#include "missions/garage/TriggerTheftCar.h"

#include "missions/garage/TheftTimer.h"
#include "missions/jobs/MissionController.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {

// A car's door handles are triggers, which come and go while it stands in the gateway: only
// its solid parts count.
void TriggerTheftCar::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger() || RepeatMissionManager::IsMissionOn()) return;
    if (MissionController::inst && MissionController::inst->missionInProgress) return;
    const Ref<AIVehicle> vehicle = AIVehicle::DrivenByPlayer(other);
    if (!vehicle || (veh == vehicle && col)) return;
    veh = vehicle;
    col = other;
    tt->DoorUp();
}

void TriggerTheftCar::OnTriggerStay(Collider& other) {
    if (!col || &other != col.Get()) return;
    if (!veh || veh->vehicleStatus != VehicleStatus::Player) Close();
}

void TriggerTheftCar::OnTriggerExit(Collider& other) {
    if (col && &other == col.Get()) Close();
}

void TriggerTheftCar::Close() {
    tt->DoorDown();
    veh = nullptr;
    col = nullptr;
}

}  // namespace Corvane
