#pragma once

#include <vector>

#include "character/weapons/ResourcesManager.h"
#include "character/weapons/Weapon.h"
#include "game/Prelude.h"
#include "platform/render/Mesh.h"

/// Each has its Item on its root, and stands on the ground at its origin.
namespace content::pickups {

enum class Life {
    /// Back whenever the city is loaded.
    Placed,
    /// Once taken it is gone for good. All of these must share one parent.
    Unique,
    /// Left behind during play, and gone after a minute.
    Dropped,
};

Recipe Health(int points, Life life);
Recipe Armour(int points, Life life);
Recipe Money(int amount, Life life);
/// Takes one wanted star away.
Recipe Star(Life life);
/// The weapon, with one magazine.
Recipe Ammo(int weaponId, Life life);
Recipe SavePoint(int number);

/// The trigger, light and turning `token` of a pickup whose rule the caller adds. At `size` 1 it
/// suits a person.
void AddDisplay(Object& root, MeshPtr token, Color glow, float size);

/// What the dead may drop: the ammunition of those `weapons` that use any, and then money.
std::vector<Corvane::Loot> Loot(const std::vector<Corvane::WeaponPtr>& weapons);

}  // namespace content::pickups
