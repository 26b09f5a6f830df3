#pragma once

#include "character/control/InputHandler.h"
#include "game/profile/PlayerManager.h"

namespace content {

/// Builds the player's character, with his gear and his profile. He is started by the input
/// handler that this returns, once it has been given a camera.
Corvane::InputHandler& AddHero(Scene& scene);

}  // namespace content
