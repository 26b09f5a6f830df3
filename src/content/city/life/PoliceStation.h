#pragma once

#include "game/Prelude.h"

namespace content {

/// The gate and the sale spot of the station's yard, and the cars that can be sold there.
void PlacePoliceStation(Scene& scene);

}  // namespace content
