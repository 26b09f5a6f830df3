#pragma once

#include "content/city/sky/Sky.h"

namespace content {

/// Adds the lighthouse's turning beams, and lists them in `nightLights`.
void BuildBeacon(Scene& scene, NightLights& nightLights);

}  // namespace content
