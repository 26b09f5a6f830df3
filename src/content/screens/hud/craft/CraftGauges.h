#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/Texture.h"
#include "vehicles/boarding/DriveVehicle.h"

namespace content {

/// Shows the state of the helicopter that the player flies.
class HelicopterGauges : public Component {
public:
    Ref<Corvane::DriveVehicle> driver;
    Ref<Slider> health;
    Ref<Slider> engine;
    /// The engine's bar, which turns red ahead of a stall.
    Ref<Image> engineFill;

    void OnLateFrame() override;
};

/// Shows the state of the tank that the player drives.
class TankGauges : public Component {
public:
    Ref<Corvane::DriveVehicle> driver;
    Ref<Slider> health;
    Ref<Image> gunIcon;
    std::vector<Sprite> guns;
    /// The tank changes guns at every step in which this is held, so it is let go after one.
    Ref<ScreenButton> switchGun;

    void OnPhysicsStep() override;
    void OnLateFrame() override;
};

}  // namespace content
