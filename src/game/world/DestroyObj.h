#pragma once

#include "game/Prelude.h"

/// Destroys its object when the timer has run out.
class DestroyObj : public Component {
public:
    float timer = 0.5f;  ///< Seconds of game time.

    void OnFrame() override;
};
