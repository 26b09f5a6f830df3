/*
 * Holds what both settings panels need: setting the mixer from the store, and setting the controls
 * from the store. Both only read, so they can run at any time without changing a stored value.
 * MusicVolume is the one writer here, and applies and stores in the same call.
 */
#include "game/menus/settings/SettingsControls.h"

#include "game/audio/AudioManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/audio/Mixer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace Corvane {
namespace {

void ShowOn(Ref<Slider> slider, float value) {
    // A panel may leave a slider out, and its stored value is then passed over.
    if (slider) slider->SetValueSilently(value);
}

}  // namespace

void SettingsControls::MusicVolume(float f) {
    Mixer::SetDecibels(mixer::kMusic, f);
    save::kMusicDecibels.Set(f);
}

void SettingsControls::ApplyStoredVolumes() {
    Mixer::SetDecibels(mixer::kEffects, save::kEffectsDecibels.Get());
    // Effects and interface share one stored level.
    Mixer::SetDecibels(mixer::kInterface, save::kEffectsDecibels.Get());
    Mixer::SetDecibels(mixer::kMusic, save::kMusicDecibels.Get());
}

void SettingsControls::ShowStoredValues() const {
    ShowOn(sens, save::kSensitivity.Get());
    // Traffic limits are stored as whole numbers, while sliders work in floats.
    ShowOn(vehTraf, static_cast<float>(save::kTrafficVehicles.Get()));
    ShowOn(humTraf, static_cast<float>(save::kTrafficPeople.Get()));
    ShowOn(rend, save::kRenderDistance.Get());
    ShowOn(SFX, save::kEffectsDecibels.Get());
    ShowOn(music, save::kMusicDecibels.Get());
    if (graph) graph->SetValueSilently(save::kQuality.Get());
}

}  // namespace Corvane
