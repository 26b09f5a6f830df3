/*
 * Hides a weapon's round while there is none to fire, and spins the minigun's barrels up and down
 * with its motor.
 */
#include "content/weapons/MovingParts.h"

#include "character/body/StatesManager.h"
#include "character/special/MinigunSound.h"
#include "platform/render/MeshRenderer.h"

namespace content {

void ShownWhileLoaded::OnFrame() {
    constexpr float kFetchSeconds = 0.5f;
    const Corvane::RuntimeWeapon& weapon =
        *Owner().GetInParents<Corvane::StatesManager>()->curWeapon;
    // Zero counts as never fired. Without that test, a fresh weapon would hide its round during
    // the clock's first half second.
    const bool justFired =
        weapon.lastFired > 0 && Clock::RealNow() - weapon.lastFired < kFetchSeconds;
    round->SetEnabled(weapon.IsLoaded() && !justFired);
}

void SpinningBarrels::OnFrame() {
    constexpr float kFullSpeed = 1300;
    constexpr float kSpinUpSeconds = 0.6f;
    // Gaining full speed takes 0.6 seconds, and so does losing it.
    degreesPerSecond = MoveTowards(degreesPerSecond, motor->IsRunning() ? kFullSpeed : 0,
                                   kFullSpeed / kSpinUpSeconds * Clock::Delta());
    if (degreesPerSecond > 0) Owner().Turn(kForward * degreesPerSecond * Clock::Delta());
}

}  // namespace content
