#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// Colours the sprite on its object blue and red by turns.
class PoliceFlashingLight : public Component {
public:
    Color blue;
    Color red;

    void OnStart() override;
    void OnFrame() override;

private:
    Ref<SpriteRenderer> spr;
    float time = 0;
    bool inBlue = false;  ///< Blue comes next.
};

}  // namespace Corvane
