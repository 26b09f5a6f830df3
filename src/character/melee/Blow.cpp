/*
 * Picks out whom a blow may hurt and applies blood, harm and the answer as separate steps, so that
 * each caller chooses which of them follow.
 */
#include "character/melee/Blow.h"

#include "character/weapons/Impacts.h"
#include "platform/physics/Collider.h"
#include "population/brain/AIManager.h"

namespace Corvane::blow {

Ref<StatesManager> OpponentOn(const Ref<Collider>& collider, const StatesManager& attacker) {
    // The lookup is on the collider's own object, not its parents, so a collider on a child object
    // without a StatesManager gives null, as no collider does.
    const Ref<StatesManager> other = collider ? collider->Owner().Get<StatesManager>() : nullptr;
    return other && other->curState != CharState::car && other->fraction != attacker.fraction
               ? other
               : nullptr;
}

void ShowBlood(const StatesManager& victim) {
    constexpr float kFaceHeight = 1.5f;
    const Object& body = victim.Owner();
    impacts::PlayEffect(impacts::kBlood, body.Position() + kUp * kFaceHeight,
                        LookRotation(body.LocalPosition()));
}

void Punch(StatesManager& attacker, StatesManager& victim) {
    ShowBlood(victim);
    victim.GetHit(*attacker.curWeapon, attacker.fraction, StatesManager::DeathKind::People,
                  Vec3{0});
}

void Answer(StatesManager& attacker, StatesManager& victim) {
    // A victim without an aiManager takes the blow and does nothing back.
    if (victim.aiManager) victim.aiManager->Reaction(attacker, {}, false, true);
}

}  // namespace Corvane::blow
