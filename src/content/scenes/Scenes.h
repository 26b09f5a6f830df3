#pragma once

#include "game/Prelude.h"

namespace content {

/// Gives the world the game's scenes, and has the first one loaded with the next frame.
void StartGame();

}  // namespace content
