/*
 * Follows one sale car through the gateway by its enter and exit events. Its entry opens the gate;
 * its exit either marks it as in the yard or shuts the gate, depending on the side it leaves by.
 * Once the station counts that car as gone, the player's entry arms `close`, and his exit on the
 * outer side shuts the gate.
 */
#include "population/police/PoliceGateTrigger.h"

#include "platform/physics/Collider.h"
#include "population/police/PoliceStationManager.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {
namespace {

bool IsPlayerOrHisVehicle(const Object& root) {
    const Ref<AIVehicle> vehicle = root.Get<AIVehicle>();
    return root.HasTag(tags::kPlayer) ||
           (vehicle && vehicle->vehicleStatus == VehicleStatus::Player);
}

}  // namespace

// Triggers do not count: a car's handles come and go while it stands in the gateway.
void PoliceGateTrigger::OnTriggerEnter(Collider& other) {
    // While the tracked car stands in the trigger, other entries are ignored, the player's too. If
    // it is destroyed there, `car` turns empty and the block lifts.
    if (other.IsTrigger() || (carInTrig && car)) return;
    PoliceStationManager& station = *PoliceStationManager::instante;
    const Object& body = other.Owner().Root();
    if (const auto forSale = body.Get<PoliceCarForSale>()) {
        station.OpenGate(true, nullptr);
        car = forSale;
        carInTrig = true;
        carInStat = false;
    } else if (IsPlayerOrHisVehicle(body) && carInStat && station.CheckSellCar(car)) {
        close = true;
    }
}

void PoliceGateTrigger::OnTriggerExit(Collider& other) {
    if (other.IsTrigger()) return;
    const Object& body = other.Owner().Root();
    if (car && &car->Owner() == &body) {
        carInTrig = false;
        if (HasGoneIn(body)) {
            carInStat = true;
        } else {
            PoliceStationManager::instante->OpenGate(false, nullptr);
        }
        return;
    }
    // While the car exists, the player must have armed `close` first. Once it is gone, its having
    // reached the yard is enough.
    const bool awaitsPlayer = car ? close : carInStat;
    if (!awaitsPlayer || !IsPlayerOrHisVehicle(body) || HasGoneIn(body)) return;
    carInStat = close = false;
    PoliceStationManager::instante->OpenGate(false, nullptr);
}

bool PoliceGateTrigger::HasGoneIn(const Object& body) const {
    // Both depths are in the parent's space, so the station may face any way. With the trigger at
    // z 5, a body at 5 or 6 is in and one at 4 is out.
    return Owner().Parent()->ToLocalPoint(body.Position()).z >= Owner().LocalPosition().z;
}

}  // namespace Corvane
