/*
 * Calls `Destroy` on the character's death or on being disabled; without a `StatesManager` only
 * the disabling counts.
 */
#include "missions/garage/DropKey.h"

#include "character/body/StatesManager.h"

namespace Corvane {

void DropKey::OnCreate() {
    if (const Ref<StatesManager> character = Owner().Get<StatesManager>())
        character->deathEvent.Add(*this, &DropKey::OnDeath);
}

void DropKey::OnDisable() {
    Destroy();
}

void DropKey::OnDeath(Fraction /*fract*/) {
    Destroy();
}

}  // namespace Corvane
