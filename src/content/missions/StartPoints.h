#pragma once

#include "game/Prelude.h"

namespace Corvane {
class GameManager;
}

namespace content::missions {

/// A start point at each mission's start place, with its dialogue, and the queue that opens them
/// one after another.
void PlaceStartPoints(Scene& scene, Corvane::GameManager& hub);

}  // namespace content::missions
