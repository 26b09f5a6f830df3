#pragma once

#include "game/Prelude.h"

namespace content {

inline constexpr float kTurntableHeight = 0.2f;

/// The main menu's set: a roof terrace across the water from the city at dusk, with its light and
/// its camera. Returns the turntable, which stands at the origin, facing the camera.
Object& AddRooftop(Scene& scene);

}  // namespace content
