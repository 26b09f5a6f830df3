/*
 * Handles the sale of the listed cars, with a car's place in `policeCars` choosing its saved flag.
 * A sale or a wreck sets the flag, and `OnStart` hides each car whose flag is set. The gate
 * trigger reads the same flag to learn that the player may be let out, and the sale spot calls
 * `ClearSoon` and `SellCar` once the car has slowed.
 */
#include "population/police/PoliceStationManager.h"

#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "population/spawning/DestroyGameObject.h"
#include "services/analytics/AnalyticsEvent.h"
#include "vehicles/parts/CarComponents.h"

namespace Corvane {
namespace {

// `dis` takes it squared, as 2500.
constexpr float kClearMetres = 50;
constexpr int kGetOutOfCar = 1;

}  // namespace

void PoliceStationManager::ClearSoon(const PoliceCarForSale& car) {
    const Ref<DestroyGameObject> despawner = car.Owner().Get<DestroyGameObject>();
    if (!despawner) return;
    despawner->clearDistance = kClearMetres;
    // A running despawner does not read `clearDistance` again.
    despawner->dis = kClearMetres * kClearMetres;
}

void PoliceStationManager::TargetUp(bool up) {
    sellTarget->SetActive(up);
    const Ref<Minimap> minimap = Minimap::Inst();
    // Without a minimap the marker in the world is still switched.
    if (!minimap) return;
    if (up) {
        minimap->AddObject(sellTarget, icon::kPoliceStation);
    } else {
        minimap->RemoveObject(sellTarget);
    }
}

void PoliceStationManager::OpenGate(bool open, Ref<PoliceCarForSale> car) {
    gate->SetBool("Open", open);
    // Without a car only the gate moves, which is how the gate trigger calls it.
    if (car) ClearSoon(*car);
}

bool PoliceStationManager::CheckSellCar(Ref<PoliceCarForSale> pcsf) const {
    // False means either not listed or not yet gone, so `SellCar` tests the slot separately.
    const std::optional<int> slot = SlotOf(pcsf);
    return slot && save::PoliceCarGone(*slot).Get();
}

void PoliceStationManager::SellCar(Ref<PoliceCarForSale> car) {
    const std::optional<int> slot = SlotOf(car);
    // The saved flag keeps a car from being paid for twice.
    if (!slot || CheckSellCar(car)) return;
    GameManager::instance->GetInOut(kGetOutOfCar);
    car->Owner().Get<CarComponents>()->Block();
    save::PoliceCarGone(*slot).Set(true);
    PlayerManager::inst->TakeMoney(car->moneyValue);
    AnalyticsEvent::Send("Sell_police_car");
}

void PoliceStationManager::DestroyCar(Ref<PoliceCarForSale> car) {
    // Has to be called while the car still exists, because an empty reference has no slot.
    const std::optional<int> slot = SlotOf(car);
    if (!slot) return;
    save::PoliceCarGone(*slot).Set(true);
    TargetUp(false);
}

void PoliceStationManager::ResetPoliceCar() {
    // Touches only the saved flags; cars that `OnStart` has hidden stay hidden.
    for (int slot = 0; slot < std::ssize(policeCars); ++slot) save::PoliceCarGone(slot).Reset();
}

void PoliceStationManager::OnStart() {
    for (const Ref<PoliceCarForSale>& car : policeCars) {
        if (CheckSellCar(car)) car->Owner().SetActive(false);
    }
}

std::optional<int> PoliceStationManager::SlotOf(Ref<PoliceCarForSale> car) const {
    const auto found = std::find(policeCars.begin(), policeCars.end(), car);
    // An empty reference could match the entry of a destroyed car, so it is refused even when
    // found.
    if (!car || found == policeCars.end()) return std::nullopt;
    return static_cast<int>(found - policeCars.begin());
}

}  // namespace Corvane
