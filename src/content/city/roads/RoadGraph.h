#pragma once

#include "game/Prelude.h"

namespace content {

/// The roads that traffic follows. Paths and junctions are in the order of the city's plan.
struct RoadGraph {
    Object& paths;
    Object& junctions;

    /// The waypoint of the plan's road that lies next to the plan's junction.
    Object& EndOf(int road, int junction) const;
};

RoadGraph BuildRoadGraph(Scene& scene);

}  // namespace content
