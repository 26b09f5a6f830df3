#pragma once

#include "game/Prelude.h"

class QueueMissions;
namespace Corvane {
class GameManager;
}

namespace content::missions {

/// A start point at each mission's start place, with its dialogue, and the order in which the
/// queue opens them.
void PlaceStartPoints(Scene& scene, Corvane::GameManager& hub, QueueMissions& queue);

}  // namespace content::missions
