#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {
class PlayerManager;
}

namespace content {

/// Adds the cars and bikes that stand about the city, the locked car with its key, and the places
/// of repair. Gives the profile the player's own car.
/// Returns the parked cars and bikes that stay gone once sold or wrecked, in the order of their
/// slots in the save.
std::vector<Ref<Object>> PlaceVehicles(Scene& scene, Corvane::PlayerManager& profile);

}  // namespace content
