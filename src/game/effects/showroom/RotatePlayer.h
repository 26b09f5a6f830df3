#pragma once

#include "game/Prelude.h"

namespace Corvane::MainMenu {

/// The turntable of the menu's hero, turned by the on-screen axis "Horizontal".
class RotatePlayer : public Component {
public:
    float speedRotate = 0;  ///< Degrees a frame at full tilt.
    bool anim = true;

    void Anim() { anim = !anim; }

    void OnFrame() override;

private:
    float mRotate = 0;
};

}  // namespace Corvane::MainMenu
