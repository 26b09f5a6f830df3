#pragma once

#include "content/city/roads/RoadGraph.h"
#include "content/city/sky/Sky.h"

namespace content {

/// For `SceneDefinition::preparations`.
void PrepareProps();

/// Adds the plan's plants and street furniture, and lists their lamps in `nightLights`. Returns
/// their parent.
Object& BuildProps(Scene& scene, const RoadGraph& roads, NightLights& nightLights);

}  // namespace content
