/*
 * Keeps a saved "gone" mark for each slot of `garageCars`, and hides the marked cars when the
 * scene's manager is created.
 */
#include "missions/garage/GarageManager.h"

#include <algorithm>

#include "game/profile/SaveKeys.h"

namespace Corvane {

void GarageManager::DestroyCar(Ref<Object> car) {
    const auto found = std::ranges::find(garageCars, car);
    // An empty entry in the list would match a null car, hence the first test.
    if (!car || found == garageCars.end()) return;
    save::GarageCarGone(static_cast<int>(found - garageCars.begin())).Set(true);
}

void GarageManager::ResetPoliceCar() {
    // Clears the marks only; hidden cars stay inactive for now.
    for (int slot = 0; slot < std::ssize(garageCars); ++slot) save::GarageCarGone(slot).Reset();
}

void GarageManager::OnCreate() {
    instante = this;
    for (int slot = 0; slot < std::ssize(garageCars); ++slot) {
        if (garageCars[slot] && save::GarageCarGone(slot).Get()) garageCars[slot]->SetActive(false);
    }
}

}  // namespace Corvane
