/*
 * Handles a hit on a hidden target: effects, a saved flag for this target, a saved total, and a
 * reward when the total is complete. The flag decides whether a target still counts, both on a hit
 * and when the scene starts, so a target found earlier switches itself off again.
 */
#include "missions/secrets/ShootingAch.h"

#include <fmt/format.h>

#include "game/audio/AudioManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "population/pools/ObjectPooler.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialInstance.h"

namespace Corvane {
namespace {

constexpr float kCountSeconds = 3;
constexpr int kReward = 100000;
constexpr int kHalfOfThem = 8;

}  // namespace

void ShootingAch::Shoot() {
    // Several pellets of one blast may reach it before it is gone.
    if (save::SecretTargetFound(id).Get()) return;
    if (ObjectPooler::instance) ObjectPooler::instance->SpawnFromPool("News", Owner().Position());
    if (AudioManager::inst) AudioManager::inst->ActionSound(AudioManager::inst->bzdin, 1);
    // Set before the total is raised, so another hit in the same blast returns early and can't
    // count twice.
    save::SecretTargetFound(id).Set(true);
    const int n = save::kSecretTargetsFound.Add(1);

    PlayerManager& profile = *PlayerManager::inst;
    profile.TextMessage(kCountSeconds, fmt::format("{}/{}", n, save::kSecretTargetCount), false);
    // The total rises by one per target, so each exact comparison matches once until the progress
    // is reset.
    if (n == save::kSecretTargetCount) {
        if (const Ref<SocialInstance> social = SocialInstance::Instance)
            social->UnlockAchievement(GameServiceIds::achievement_secret_15_objects);
        profile.TakeMoney(kReward);
        if (AudioManager::inst) AudioManager::inst->PlayFanfars();
        AnalyticsEvent::Send("Found_15_secret_targets");
    } else if (n == kHalfOfThem) {
        AnalyticsEvent::Send("Found_HALF_secret_targets");
    } else if (n == 1) {
        AnalyticsEvent::Send("Found_FIRST_secret_target");
    }
    Owner().SetActive(false);
}

void ShootingAch::ResetShoot() const {
    // Flags and total are saved separately and must be reset together, or the total would no
    // longer match the targets found.
    for (int i = 0; i < save::kSecretTargetCount; ++i) save::SecretTargetFound(i).Reset();
    save::kSecretTargetsFound.Reset();
}

void ShootingAch::OnStart() {
    if (save::SecretTargetFound(id).Get()) Owner().SetActive(false);
}

}  // namespace Corvane
