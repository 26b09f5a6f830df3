#pragma once

#include "game/Prelude.h"

namespace Corvane {
class LaserColor;
}

namespace content {

/// The beam and its sparks at the eyes of `head`, dark until somebody drives them, in blue. The
/// result is on the object at the eyes, whose own particles are `glitter`.
Corvane::LaserColor& AddLaserLights(Object& head);
/// The same, driven by the fire control of the character above `head`.
Corvane::LaserColor& AddEyeLaser(Object& head);

}  // namespace content
