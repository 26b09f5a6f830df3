#pragma once

#include "game/Prelude.h"

namespace content {

/// For `SceneDefinition::preparations`.
void PrepareSea();

/// Adds the sea's surface and surf, the volume that is swum in, and the edge of the world.
void BuildSea(Scene& scene);

}  // namespace content
