#pragma once

#include "game/Prelude.h"

namespace Corvane {
class PlayerManager;
}

namespace content {

/// Adds the cars and bikes that stand about the city, the locked car with its key, and the places
/// of repair. Gives the profile the player's own car.
void PlaceVehicles(Scene& scene, Corvane::PlayerManager& profile);

}  // namespace content
