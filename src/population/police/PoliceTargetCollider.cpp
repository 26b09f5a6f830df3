/*
 * Runs one sale at a time as a sequence: it brakes the arriving car, waits frame by frame until it
 * does 10 km/h or less, then marks it for clearing and sells it. `inside` turns away other cars
 * meanwhile.
 */
#include "population/police/PoliceTargetCollider.h"

#include "platform/physics/Collider.h"
#include "population/police/PoliceStationManager.h"
#include "vehicles/cars/CarController.h"

namespace Corvane {
namespace {

constexpr float kSaleSpeedKmh = 10;

}  // namespace

void PoliceTargetCollider::OnTriggerEnter(Collider& other) {
    const Ref<PoliceCarForSale> forSale = other.Owner().Root().Get<PoliceCarForSale>();
    if (forSale && !inside) Start(BrakeAndSell(forSale));
}

Sequence PoliceTargetCollider::BrakeAndSell(Ref<PoliceCarForSale> forSale) {
    inside = true;
    const Ref<CarController> car = forSale->Owner().Get<CarController>();
    car->LongBrake();
    while (car && car->Speed() > kSaleSpeedKmh) co_await NextFrame();
    // Released before the check below, or a car wrecked while braking would block the spot for
    // good.
    inside = false;
    // It may have been wrecked meanwhile.
    if (!forSale) co_return;
    PoliceStationManager::ClearSoon(*forSale);
    PoliceStationManager::instante->SellCar(forSale);
}

}  // namespace Corvane
