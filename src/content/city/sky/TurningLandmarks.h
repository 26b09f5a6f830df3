#pragma once

#include "content/city/sky/Sky.h"

namespace content {

/// Adds the windmill's sails and the lighthouse's beams, which it lists in `nightLights`.
void BuildTurningLandmarks(Scene& scene, NightLights& nightLights);

}  // namespace content
