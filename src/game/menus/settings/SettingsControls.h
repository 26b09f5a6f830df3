#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// What the settings panels of the city and of the main menu share.
struct SettingsControls {
    Ref<Dropdown> graph;
    Ref<Slider> sens;
    Ref<Slider> music;
    Ref<Slider> SFX;
    Ref<Slider> vehTraf;
    Ref<Slider> humTraf;
    Ref<Slider> rend;

    /// In decibels.
    void MusicVolume(float f);

protected:
    static void ApplyStoredVolumes();
    /// Raises none of the controls' events.
    void ShowStoredValues() const;
};

}  // namespace Corvane
