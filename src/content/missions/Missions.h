#pragma once

#include "game/Prelude.h"

namespace Corvane {
class RepeatMissionManager;
}

/// The six repeat missions of the city, each on a site of its own.
namespace content::missions {

/// Fills the runner's records, and places what the missions keep in the scene: the rings of the
/// jetpack mission, hidden until it shows them, and the markers of every start, end and route.
void PlaceMissions(Scene& scene, Corvane::RepeatMissionManager& runner);

}  // namespace content::missions
