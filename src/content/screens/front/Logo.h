#pragma once

#include "game/Prelude.h"

namespace content {

/// The crow on its weather vane, over the game's name. It is half as high as it is wide.
Image& AddLogo(UiRect& parent, Vec2 place, Vec2 position, float width);

}  // namespace content
