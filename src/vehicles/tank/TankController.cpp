/*
 * Passes the player's held buttons and axes to the tank in each physics step, as long as there is
 * a tank and the clock runs.
 */
#include "vehicles/tank/TankController.h"

#include "character/control/ControlNames.h"
#include "character/projectiles/WeaponLauncher.h"
#include "platform/input/Controls.h"
#include "vehicles/tank/Tank.h"

namespace Corvane {
namespace {

constexpr float kAimScale = 0.1f;
constexpr float kZoomedAimScale = kAimScale / 2;

}  // namespace

void TankController::OnPhysicsStep() {
    if (!TargetTank || Clock::Scale() == 0) return;
    Tank& tank = *TargetTank;
    if (Controls::Held(control::kTankFire)) tank.FireWeapon(WeaponLauncher::kPlayerDamage);
    if (Controls::Held(control::kTankSwitchGun)) tank.SwitchWeapon();

    const Vec2 aim{Controls::Axis(control::kTankTurret), Controls::Axis(control::kTankGun)};
    // An axis at 1 gives 0.1 in a step, or 0.05 while the aim button is held.
    tank.Aim(aim * (Controls::Held(control::kAim) ? kZoomedAimScale : kAimScale));
    tank.Move({Controls::Axis(control::kTankThrottle), Controls::Axis(control::kTankSteer)});
}

}  // namespace Corvane
