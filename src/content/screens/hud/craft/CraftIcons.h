#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// The pictures of the helicopter's, the tank's and the boat's HUDs. They are white, to be tinted.
struct CraftIcons {
    Sprite helicopter;
    Sprite tank;
    Sprite boat;
    Sprite climb;
    Sprite sink;
    Sprite turnLeft;
    Sprite turnRight;
    Sprite rotor;
    Sprite cannon;
    Sprite quickGun;
    /// With a dark edge, to be seen against the sky.
    Sprite sight;
};

/// Painted on first use.
const CraftIcons& SharedCraftIcons();

}  // namespace content
