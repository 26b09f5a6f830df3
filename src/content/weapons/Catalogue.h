#pragma once

#include "character/weapons/ResourcesManager.h"

namespace content {

/// The fists and the fourteen weapons, in the order of their ids.
std::shared_ptr<const Corvane::ResourcesManager> Catalogue();

/// The same, but each does only this share of its damage: for enemies who come in numbers.
std::shared_ptr<const Corvane::ResourcesManager> WeakenedCatalogue(float share);

/// Null for an id that no weapon has.
Corvane::WeaponPtr WeaponById(int id);

/// A child that only shows the weapon, life size, centred on its origin and pointing along +z:
/// for pickups and the shops' previews.
Object& AddWeaponDisplay(Object& parent, int id);

}  // namespace content
