/*
 * Passes a hit to the component that can take it. Callers find the receiver with Of, and
 * HitVehicle then tries the kinds in a fixed order, where the first one found takes the whole hit.
 */
#include "vehicles/damage/VehicleHit.h"

#include "missions/cash/ATM.h"
#include "missions/gunship/Helicopter.h"
#include "missions/secrets/ShootingAch.h"
#include "population/traffic/AIVehicle.h"
#include "vehicles/helicopter/HelicopterController.h"
#include "vehicles/parts/CarEnable.h"
#include "vehicles/tank/Tank.h"

namespace Corvane {

Ref<VehicleHit> VehicleHit::Of(Object& struck) {
    const Ref<VehicleHit> onRoot = struck.Root().Get<VehicleHit>();
    return onRoot ? onRoot : struck.GetInParents<VehicleHit>();
}

void VehicleHit::HitVehicle(float damage, Ref<StatesManager> shooter, Fraction fr, bool expl) {
    // Comes first, so that a dormant vehicle is enabled before the hit is passed on.
    if (const auto dormant = Owner().Get<CarEnable>()) dormant->Enable();
    if (const auto v = Owner().Get<AIVehicle>()) {
        v->HitVehicle(damage, shooter, fr);
    } else if (const auto hc = Owner().Get<HelicopterController>()) {
        hc->HitVehicle(damage);
    } else if (const auto atm = Owner().GetInParents<ATM>()) {
        atm->HitATM(damage);
    } else if (const auto h = Owner().Get<Helicopter>()) {
        // Armour: a blast does it a tenth of the harm that it does a car.
        h->OnHit(expl ? damage / 10 : damage);
    } else if (const auto t = Owner().Get<Tank>()) {
        t->HitVehicle(damage);
    } else if (const auto sa = Owner().Get<ShootingAch>()) {
        // Told of the hit but not of its damage, so a weak shot counts as much as a strong one.
        sa->Shoot();
    }
}

}  // namespace Corvane
