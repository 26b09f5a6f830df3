#pragma once

#include "game/Prelude.h"
#include "game/map/Minimap.h"

namespace content {

/// Both cameras draw into square targets, with north at the top.
struct CityMap {
    /// Its `player`, `cam`, `quarnCam` and `map` are the caller's to set.
    Corvane::Minimap& minimap;
    Camera& miniCamera;
    /// On an inactive object. It sees the whole island.
    Camera& bigCamera;
};

/// For `SceneDefinition::preparations`.
void PrepareMap();

CityMap BuildMap(Scene& scene);

}  // namespace content
