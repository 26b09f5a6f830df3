/*
 * Keeps the player's vehicle in `veh` if it is `car`; enabling clears it, so an earlier arrival
 * does not count.
 */
#include "missions/garage/MisTheftGateTrig.h"

#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {

void MisTheftGateTrig::OnEnable() {
    veh = nullptr;
}

void MisTheftGateTrig::OnTriggerEnter(Collider& other) {
    const Ref<AIVehicle> vehicle = AIVehicle::DrivenByPlayer(other);
    if (vehicle && car && &vehicle->Owner() == car.Get()) veh = vehicle;
}

}  // namespace Corvane
