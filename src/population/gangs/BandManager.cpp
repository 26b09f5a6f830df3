/*
 * Passes the player's position to the gang spots in each frame while enabled; every spot decides
 * for itself when its gang comes and goes.
 */
#include "population/gangs/BandManager.h"

#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "population/gangs/BandObject.h"

namespace Corvane {

Ref<BandManager> BandManager::Instance() {
    if (!_instance) _instance = FindByType<BandManager>();
    return _instance;
}

void BandManager::Enable() {
    check = true;
    // This also wakes spots wiped out for good; they switch themselves off again when the player
    // comes near.
    for (const Ref<BandObject>& band : bands) band->Owner().SetActive(true);
}

void BandManager::Disable() {
    check = false;
    for (const Ref<BandObject>& band : bands) {
        // The gang must be recalled first, because an inactive spot ignores CheckDistance.
        band->DistanceBand();
        band->Owner().SetActive(false);
    }
}

void BandManager::RefreshBandList() {
    bands.clear();
    for (const Object* child : Owner().Children()) {
        if (const auto band = child->Get<BandObject>()) bands.push_back(band);
    }
}

void BandManager::RefreshKilledBand() {
    for (int slot = 0; slot < Owner().ChildCount(); ++slot) save::GangCleared(slot).Reset();
}

void BandManager::OnFrame() {
    if (!check || !GameManager::instance->player) return;
    const Vec3 player = GameManager::instance->player->Position();
    for (const Ref<BandObject>& band : bands) band->CheckDistance(player);
}

}  // namespace Corvane
