#pragma once

#include "content/city/roads/RoadGraph.h"
#include "population/pools/PoolerForAI.h"

namespace Corvane {
class GameManager;
}

namespace content {

/// The pools of people, traffic and police, and the spawner, which puts nobody in sight of `view`.
PoolerForAI& AddPopulation(Scene& scene, Corvane::GameManager& hub, const RoadGraph& roads,
                           Camera& view);

}  // namespace content
