#pragma once

#include "game/Prelude.h"

namespace content {

/// Adds what crosses the sky now and then: an airship, a small plane with a banner, and gulls.
void BuildAircraft(Scene& scene);

}  // namespace content
