/*
 * Looks up the manager once at the start and passes it each entry of the player's vehicle. Without
 * a manager nothing happens.
 */
#include "vehicles/damage/CarRepairItem.h"

#include "population/traffic/AIVehicle.h"
#include "vehicles/damage/CarRepairManager.h"

namespace Corvane {

void CarRepairItem::OnStart() {
    crm = FindByType<CarRepairManager>();
}

void CarRepairItem::OnTriggerEnter(Collider& other) {
    const Ref<AIVehicle> vehicle = AIVehicle::DrivenByPlayer(other);
    if (crm && vehicle) crm->Repair(vehicle->Owner(), Owner());
}

}  // namespace Corvane
