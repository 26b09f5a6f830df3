#pragma once

#include "game/Prelude.h"

namespace Corvane {
class GameManager;
class PlayerManager;
}  // namespace Corvane

namespace content {

/// Adds the pickups that lie about the city.
void PlacePickups(Scene& scene);

/// Adds the save points, and gives them and their respawn places to the two managers.
void PlaceSavePoints(Scene& scene, Corvane::GameManager& hub, Corvane::PlayerManager& profile);

}  // namespace content
