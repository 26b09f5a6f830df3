/*
 * Clears the colour of both texts while a melee weapon is in hand, and otherwise keeps them white.
 */
#include "character/hud/AmmoMelee.h"

#include "character/body/StatesManager.h"
#include "platform/ui/Text.h"

namespace Corvane {

void AmmoMelee::OnFrame() {
    const Color color =
        states->curWeapon->w_actual->weaponType == WeaponType::melee ? kClear : kWhite;
    curAmmo->SetColor(color);
    curCar->SetColor(color);
}

}  // namespace Corvane
