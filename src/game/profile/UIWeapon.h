#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A weapon slot of the HUD.
struct UIWeapon {
    /// The icon, whose object also carries the WeaponUIButton.
    Ref<Image> weapUI;
    /// Shown while the weapon is not owned. Optional.
    Ref<Object> block;
    int ID = 0;
    int ammo = 0;  ///< Loaded plus carried. It lags behind firing until the next save.
    bool have = false;
};

}  // namespace Corvane
