// Where the brain of the player's partner differs.

#include "character/body/StatesManager.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Physics.h"
#include "population/brain/AIManager.h"

namespace Corvane {
namespace {

// Squared metres by which he lets the player get ahead.
constexpr float kIdleLeashSquared = 9;
// 10 metres while he has a target, against 3 without one.
constexpr float kFightingLeashSquared = 100;
constexpr int kHitsToChangeTarget = 5;

constexpr float kPartnerSightMetres = 50;
constexpr LayerMask kPartnerLineOfFireMask = ~MaskOf(
    layers::kPlayer, layers::kLooseBodies, layers::kZones, layers::kProjectiles, layers::kBarriers);
// Bits 10 and 20 are cleared besides those of the other shooters' mask: the player and barriers do
// not block the partner's fire.
static_assert(kPartnerLineOfFireMask == 0xFFED6BFF);

}  // namespace

// While he is catching up with the player he takes no target. A living target is kept through four
// of the player's hits, and the fifth replaces it and starts the count again.
void AIManager::ReactionFriend(StatesManager& targ, bool fromPlayer) {
    if (navAgent->IsLive() && !navAgent->IsStopped()) return;
    if (!HasLivingTarget()) {
        target = targ;
    } else if (fromPlayer && ++reactCheck == kHitsToChangeTarget) {
        reactCheck = 0;
        target = targ;
    }
}

void AIManager::FollowPlayer() {
    const Vec3 player = pl->Owner().Position();
    const bool runs = SqrDistance(player, Owner().Position()) >
                      (target ? kFightingLeashSquared : kIdleLeashSquared);
    navAgent->SetStopped(!runs);
    if (runs) {
        navAgent->SetDestination(player);
        // Losing the target also shortens the leash. At 11 metres from the player he breaks off,
        // since 121 is over 100, and then runs until he is within 3 metres.
        target = nullptr;
    }
    states->inp.moveDirection = navAgent->DesiredVelocity();
    states->inp.moveAmount = runs ? 1 : 0;
}

void AIManager::ShootAsPartner() {
    if (!HasLivingTarget() || states->curState == CharState::water) {
        ShootTriggerOut();
        return;
    }
    const auto hit = Physics::Raycast(Owner().Position() + heightHead, dir, kPartnerSightMetres,
                                      kPartnerLineOfFireMask);
    // A ray that meets nothing is clear, and so is one that ends on any human, target or not.
    if (!hit || hit->object->Root().HasTag(tags::kHuman)) {
        ShootTriggerIn();
    } else {
        LowerWeapon();
    }
}

// An inactive object may be a body that has gone back to its pool, so the reference alone proves
// nothing.
bool AIManager::HasLivingTarget() const {
    return target && target->Owner().IsActive() && !target->states.isDead;
}

}  // namespace Corvane
