#pragma once

#include "game/Prelude.h"
#include "game/menus/settings/SettingsControls.h"

namespace Corvane::MainMenu {

/// The main menu's settings, each stored as its control changes. It applies the stored quality and
/// volumes when it is first active.
class SettingsMenu : public Component, public SettingsControls {
public:
    void GraphLevel(int value);
    void RenderDistance(float f);
    void TrafficVehicle(float i);
    void TrafficPeople(float i);
    void SFXVolume(float f);
    void TouchSensitivity(float f);

    void OnStart() override;
};

}  // namespace Corvane::MainMenu
