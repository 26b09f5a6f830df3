#pragma once

#include "game/Prelude.h"

namespace content {

/// A fire in a drum, with a sofa, crates and a sprayed fence behind it. It is open towards +z.
Recipe Hangout();

}  // namespace content
