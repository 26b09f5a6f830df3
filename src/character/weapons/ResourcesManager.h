#pragma once

#include <vector>

#include "character/weapons/Weapon.h"

namespace Corvane {

/// The catalogue of what a character carries.
struct ResourcesManager {
    std::vector<WeaponPtr> all_weapons;
    /// The pickups that the dead may drop.
    std::vector<Recipe> all_items;
};

}  // namespace Corvane
