/*
 * Lets a standing tank aim at the player once he is near or it is alerted, and fire at random
 * while on target.
 */
#include "vehicles/tank/AITank.h"

#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "vehicles/tank/Tank.h"

namespace Corvane {
namespace {

constexpr float kDecisionSeconds = 1;

}  // namespace

void AITank::Init(float vision) {
    // Fetched here as well as in `OnCreate`, so either may run first.
    if (!mTank) mTank = Owner().Get<Tank>();
    mTank->checkGround = false;
    visionRadius = vision;
}

void AITank::OnCreate() {
    if (!mTank) mTank = Owner().Get<Tank>();
}

void AITank::OnFrame() {
    const Object& player = *GameManager::instance->player;
    const bool inRange = alert || Distance(Owner().Position(), player.Position()) < visionRadius;
    if (!inRange || !mTank->HasClearView(player)) return;
    // From now on distance no longer matters, but a clear view still does.
    alert = true;
    if (!mTank->AimTarget(player, turretSpeed, turretSpeed / 3)) return;
    if (t > kDecisionSeconds) {
        if (Random().Int(0, 2) == 0) mTank->FireWeapon(damage);
        t = 0;
    } else {
        // Frames off target pause this count without resetting it.
        t += Clock::Delta();
    }
}

void AITank::OnDestroy() {
    // The minimap may already be gone when the scene closes.
    if (const auto minimap = Minimap::Inst()) minimap->RemoveObject(Owner());
    if (RepeatMissionManager::inst) ++RepeatMissionManager::inst->counter;
}

}  // namespace Corvane
