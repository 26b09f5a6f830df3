#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// The pictures of the car's HUD. All but the dial are white, to be tinted.
struct DashboardArt {
    /// The dial's scale reaches this far to each side of straight up.
    static constexpr float kSweepDegrees = 132;

    Sprite dial;
    /// As large as the dial, and pointing up.
    Sprite needle;
    Sprite accelerator;
    Sprite brake;
    Sprite handBrake;
    Sprite siren;
    Sprite steeringWheel;
};

/// Painted on first use.
const DashboardArt& SharedDashboardArt();

}  // namespace content
