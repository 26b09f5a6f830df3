/*
 * Writes each control's new value to the store, and applies at once only quality and volume.
 * Sensitivity, render distance and traffic limits are just stored here, and the city's
 * Settings::Init reads them from the same keys.
 */
#include "game/menus/settings/SettingsMenu.h"

#include "game/audio/AudioManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Environment.h"

namespace Corvane::MainMenu {

void SettingsMenu::GraphLevel(int value) {
    Environment::Current().quality = value;
    save::kQuality.Set(value);
}

void SettingsMenu::RenderDistance(float f) {
    save::kRenderDistance.Set(f);
}

void SettingsMenu::TrafficVehicle(float i) {
    save::kTrafficVehicles.Set(static_cast<int>(i));
}

void SettingsMenu::TrafficPeople(float i) {
    save::kTrafficPeople.Set(static_cast<int>(i));
}

void SettingsMenu::SFXVolume(float f) {
    save::kEffectsDecibels.Set(f);
    // Both groups follow at once here, unlike in the city's Settings, where the effects group
    // waits for SFXVolumeInGame.
    Mixer::SetDecibels(mixer::kEffects, f);
    Mixer::SetDecibels(mixer::kInterface, f);
}

void SettingsMenu::TouchSensitivity(float f) {
    save::kSensitivity.Set(f);
}

void SettingsMenu::OnStart() {
    ShowStoredValues();
    Environment::Current().quality = save::kQuality.Get();
    ApplyStoredVolumes();
}

}  // namespace Corvane::MainMenu
