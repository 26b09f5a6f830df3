#pragma once

#include <vector>

#include "character/weapons/Weapon.h"

enum class Items;

namespace Corvane {

/// The recipe of a pickup, and what it will make.
struct Loot {
    Items item;
    int weaponId = 0;  ///< Of ammunition.
    Recipe recipe;
};

/// The catalogue of what a character carries.
struct ResourcesManager {
    std::vector<WeaponPtr> all_weapons;
    /// The pickups that the dead may drop.
    std::vector<Loot> all_items;
};

}  // namespace Corvane
