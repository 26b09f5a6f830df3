#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Corvane {
class GameManager;
}

namespace content {

/// The two theft garages, each with its roller door, gate, sale bay and countdown sign, the lock-up
/// beside each, and the manager that keeps `garageCars` gone once sold or wrecked.
void PlaceTheftGarages(Scene& scene, Corvane::GameManager& hub,
                       std::vector<Ref<Object>> garageCars);

}  // namespace content
