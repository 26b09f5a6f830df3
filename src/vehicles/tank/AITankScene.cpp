/*
 * Runs a guarding tank on two timers: `fireTimer` spaces its shots and `agroTimer` measures how
 * long it stays provoked. Each frame aims first, then either `Engage` fires and renews the
 * provocation through `Hit`, or `CalmDown` lets it run out. The minimap marker follows
 * `agroTimer`.
 */
#include "vehicles/tank/AITankScene.h"

#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/SaveKeys.h"
#include "services/analytics/AnalyticsEvent.h"
#include "vehicles/tank/Tank.h"

namespace Corvane {

void AITankScene::Hit() {
    const Ref<Minimap> minimap = Minimap::Inst();
    // Tested before the timer is renewed, so further hits do not add the marker again.
    if (agroTimer <= 0 && minimap) minimap->AddObject(Owner(), icon::kEnemy);
    agroTimer = agroTime;
}

void AITankScene::Death() {
    // A second call must not report the same loss twice.
    if (std::exchange(dead, true)) return;
    if (oneLife) save::EnemyTankDestroyed(saveIndex).Set(true);
    if (const auto minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
    AnalyticsEvent::Send("Destroy_battle_tank");
}

void AITankScene::ResetTanks() {
    const int siblings = Owner().Parent() ? Owner().Parent()->ChildCount() : saveIndex + 1;
    for (int i = 0; i < siblings; ++i) save::EnemyTankDestroyed(i).Set(false);
}

void AITankScene::OnCreate() {
    // Taken now, because the index shifts as the tanks before it are destroyed.
    saveIndex = Owner().SiblingIndex();
    if (!mTank) mTank = Owner().Get<Tank>();
}

void AITankScene::OnStart() {
    if (oneLife && save::EnemyTankDestroyed(saveIndex).Get()) {
        Owner().SetActive(false);
        return;
    }
    mTank->checkGround = false;
    mTank->InitHP(hP);
}

void AITankScene::OnFrame() {
    const Object& player = *GameManager::instance->player;
    const float distance = Distance(Owner().Position(), player.Position());
    // Called before any test of range, so the turret turns even towards a distant player.
    const bool onTarget = mTank->AimTarget(player, turretSpeed, turretSpeed);
    const bool seesHim = onTarget && distance < visionRadius && mTank->HasClearView(player);
    // A provoked tank fires within `endRadius` even without a clear view or a finished aim.
    if (seesHim || (distance < endRadius && agroTimer > 0)) {
        Engage();
    } else {
        CalmDown();
    }
}

void AITankScene::Engage() {
    if (fireTimer > 0) {
        fireTimer -= Clock::Delta();
        // Waiting for the next shot leaves `agroTimer` as it is.
        return;
    }
    if (!std::exchange(attacked, true)) AnalyticsEvent::Send("Start_battle_tank");
    Hit();
    mTank->FireWeapon(damage);
    fireTimer = fireDelay;
}

void AITankScene::CalmDown() {
    if (fireTimer > 0) fireTimer -= Clock::Delta();
    // Stops here once calm, so the marker is removed just once, in the frame when the timer runs
    // out.
    if (agroTimer <= 0) return;
    agroTimer -= Clock::Delta();
    const Ref<Minimap> minimap = Minimap::Inst();
    if (agroTimer <= 0 && minimap) minimap->RemoveObject(Owner());
}

}  // namespace Corvane
