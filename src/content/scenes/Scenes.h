#pragma once

#include "game/Prelude.h"
#include "game/flow/SceneIndex.h"

namespace content {

/// Gives the world the game's scenes, and has one of them loaded with the next frame.
void StartGame(int firstScene = scene_index::kSplash);

}  // namespace content
