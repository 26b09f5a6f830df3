#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// The weapon in colour with a light outline, pointing right, on a picture twice as wide as high.
Sprite WeaponIcon(int id);

}  // namespace content
