#pragma once

#include <vector>

#include "game/Prelude.h"
#include "game/menus/settings/SettingsControls.h"

namespace platform {
class LayerCulling;
}

namespace Corvane {

class CameraHandler;

/// Applies the stored settings to the city, and runs the pause menu's settings panel. Volumes and
/// sensitivity take effect as their sliders move, the rest only with `SaveChange`.
class Settings : public Component, public SettingsControls {
public:
    Ref<CameraHandler> camHandler;
    Ref<Object> settings;
    /// One for each camera.
    std::vector<Ref<LayerCulling>> cam;
    /// The meshes below it cast shadows at the higher quality levels.
    Ref<Object> city;

    void Init();
    void OpenSettings();
    void SaveChange();
    void Cancel();

    void GraphLevel(int value);
    void RenderDistance(float f);
    void TrafficVehicle(float i);
    void TrafficPeople(float i);
    /// The effects stay muted until the pause menu closes; the interface follows at once.
    void SFXVolume(float f);
    void TouchSensitivity(float f);
    void SFXVolumeInGame();

    // For the controls whose values wait for `SaveChange`.
    void GraphLevelBtn(int /*value*/) {}
    void RenderDistanceBtn(float /*f*/) {}
    void TrafficVehicleBtn(float /*f*/) {}
    void TrafficPeopleBtn(float /*f*/) {}

    void OnStart() override;

private:
    void ApplyQuality(int level);
    void ApplyRenderDistance(float metres);
    void Close();

    float SFXvolume = 0;  ///< In decibels.
    std::vector<Ref<MeshRenderer>> renderCity;
    // As the controls stood when the panel opened.
    float mVehTraf = 0;
    float mHumTraf = 0;
    float mRend = 0;
    int mGraph = 0;
};

}  // namespace Corvane
