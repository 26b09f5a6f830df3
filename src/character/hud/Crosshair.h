#pragma once

#include "character/control/PlayerReferences.h"

namespace Corvane {

/// Sizes the crosshair by the spread of the shots, and lets that spread relax.
class Crosshair : public Component {
public:
    std::shared_ptr<Vector2Variable> targetSpread;
    Vec2 maxSpread{180, 180};
    Vec2 defaultSpread;
    float spreadSpeed = 5;
    Ref<UiRect> cross;

    void OnFrame() override;

private:
    Vec2 curSpread;
};

}  // namespace Corvane
