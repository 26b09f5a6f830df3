#pragma once

#include "game/Prelude.h"

namespace content {

/// A cash machine with the number `id` in the store, standing on the ground at its origin with its
/// back to a wall, and facing along +z.
Recipe CashMachine(int id);
/// A secret target with the number `id`: a board that faces along +z, on a foot at its origin.
Recipe SecretTarget(int id);

/// The city's three cash machines.
void PlaceCashMachines(Scene& scene);
/// The fifteen secret targets, numbered in the order of `places::kSecretTargets`.
void PlaceSecretTargets(Scene& scene);

}  // namespace content
