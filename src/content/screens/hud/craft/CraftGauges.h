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
    /// In the air it stops working short of a stall, so that holding it down is a safe landing.
    Ref<ScreenButton> slowEngine;

    void OnPhysicsStep() override;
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
