#pragma once

#include "population/pools/PoolerForAI.h"

namespace content {

/// The gangs' spots with their hangouts, and the members that wait in `pools`.
void PlaceGangs(Scene& scene, PoolerForAI& pools);

}  // namespace content
