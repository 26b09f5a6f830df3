/*
 * Takes payment, heals the vehicle and hides the repair point, then counts down each hidden
 * point's wait and shows it again.
 */
#include "vehicles/damage/CarRepairManager.h"

#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/profile/PlayerManager.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {

void CarRepairManager::Repair(Object& car, Object& item) {
    PlayerManager& profile = *PlayerManager::inst;
    if (profile.money < cost) return;
    profile.TakeMoney(-cost);
    AudioManager::inst->ActionSound(sound, 1);
    car.Get<AIVehicle>()->Heal();
    waitRepairs.push_back({waitTime, item});
    item.SetActive(false);
}

void CarRepairManager::OnFrame() {
    for (RepairWait& wait : waitRepairs) {
        wait.timer -= Clock::Delta();
        if (wait.timer <= 0) Show(wait.item);
    }
    // Removed after the loop, as erasing inside it would invalidate its iterators.
    std::erase_if(waitRepairs, [](const RepairWait& wait) { return wait.timer <= 0; });
}

}  // namespace Corvane
