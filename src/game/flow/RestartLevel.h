#pragma once

#include "game/Prelude.h"
#include "game/flow/SceneIndex.h"

/// Starts the game over from the splash scene.
class RestartLevel : public Component {
public:
    void Restart() {
        Clock::SetScale(1);
        Scenes::Load(scene_index::kSplash);
    }
};
