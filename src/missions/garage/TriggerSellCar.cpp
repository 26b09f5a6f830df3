/*
 * Turns a collider that enters the sale volume into a call to SellCar: the player must be driving,
 * and the components on the root object decide between car and bike; other roots are ignored.
 */
#include "missions/garage/TriggerSellCar.h"

#include "missions/garage/TheftTimer.h"
#include "platform/physics/Collider.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/parts/BikeComponents.h"
#include "vehicles/parts/CarComponents.h"

namespace Corvane {
namespace {

constexpr int kCar = 1;
constexpr int kBike = 0;

}  // namespace

void TriggerSellCar::OnTriggerEnter(Collider& other) {
    if (!AIVehicle::DrivenByPlayer(other)) return;
    Object& root = other.Owner().Root();
    if (root.Get<CarComponents>()) {
        tt->SellCar(kCar, root);
    } else if (root.Get<BikeComponents>()) {
        tt->SellCar(kBike, root);
    }
}

}  // namespace Corvane
