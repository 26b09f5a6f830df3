/*
 * Brings stored settings into the running game and carries changes from the panel back to both the
 * game and the store. OpenSettings remembers the four values that SaveChange would commit, and
 * Cancel puts them back, so OpenSettings has to run before Cancel. Sensitivity and volume bypass
 * this pair: their handlers store at once, and Cancel leaves them alone. ApplyQuality and
 * ApplyRenderDistance touch only the scene, which lets Init use them without writing to the store.
 */
#include "game/menus/settings/Settings.h"

#include "character/body/BlobShadow.h"
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/audio/Mixer.h"
#include "platform/render/Environment.h"
#include "platform/render/LayerCulling.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "services/analytics/AnalyticsEvent.h"

namespace Corvane {

void Settings::Init() {
    // The list has to be filled before ApplyQuality runs below, which walks it. Without a city it
    // stays empty and no mesh changes.
    if (city) renderCity = city->GetAllInChildren<MeshRenderer>(Inactive::Include);
    camHandler->rotateSpeed = save::kSensitivity.Get();
    GameManager::instance->maxVehicles = save::kTrafficVehicles.Get();
    GameManager::instance->maxHumans = save::kTrafficPeople.Get();
    ApplyRenderDistance(save::kRenderDistance.Get());
    ApplyQuality(save::kQuality.Get());
    ShowStoredValues();
}

void Settings::OpenSettings() {
    AnalyticsEvent::Send(AnalyticsEvent::SETTINGS_BTN);
    mVehTraf = vehTraf->Value();
    mHumTraf = humTraf->Value();
    mRend = rend->Value();
    mGraph = graph->Value();
    Show(settings);
    AudioManager::inst->Click();
}

void Settings::SaveChange() {
    GraphLevel(graph->Value());
    RenderDistance(rend->Value());
    TrafficVehicle(vehTraf->Value());
    TrafficPeople(humTraf->Value());
    Close();
}

void Settings::Cancel() {
    graph->SetValue(mGraph);
    rend->SetValue(mRend);
    humTraf->SetValue(mHumTraf);
    vehTraf->SetValue(mVehTraf);
    Close();
}

void Settings::GraphLevel(int value) {
    ApplyQuality(value);
    save::kQuality.Set(value);
    // Those who wait in the pools count too.
    for (const auto& character : FindAllByType<StatesManager>(Inactive::Include)) {
        // The blob stands in for a real shadow: ApplyQuality turns mesh shadows off by this same
        // test.
        Show(character->Owner().FindDescendant(blob_shadow::kName), blob_shadow::IsUsedAt(value));
    }
}

void Settings::RenderDistance(float f) {
    ApplyRenderDistance(f);
    save::kRenderDistance.Set(f);
}

void Settings::TrafficVehicle(float i) {
    // The cast cuts off the fraction, so a slider at 7.9 gives 7 in both the game and the store.
    GameManager::instance->maxVehicles = static_cast<int>(i);
    save::kTrafficVehicles.Set(static_cast<int>(i));
}

void Settings::TrafficPeople(float i) {
    GameManager::instance->maxHumans = static_cast<int>(i);
    save::kTrafficPeople.Set(static_cast<int>(i));
}

void Settings::SFXVolume(float f) {
    SFXvolume = f;
    save::kEffectsDecibels.Set(f);
    Mixer::SetDecibels(mixer::kInterface, f);
}

void Settings::TouchSensitivity(float f) {
    camHandler->rotateSpeed = f;
    save::kSensitivity.Set(f);
}

void Settings::SFXVolumeInGame() {
    // Uses the value kept by the last SFXVolume, or by OnStart if the slider has not moved.
    Mixer::SetDecibels(mixer::kEffects, SFXvolume);
}

void Settings::OnStart() {
    ApplyStoredVolumes();
    SFXvolume = save::kEffectsDecibels.Get();
}

void Settings::ApplyQuality(int level) {
    Environment::Current().quality = level;
    for (const Ref<MeshRenderer>& renderer : renderCity) {
        // Entries are checked one by one, since a mesh may be gone by the time the quality
        // changes.
        if (renderer) renderer->castsShadows = !blob_shadow::IsUsedAt(level);
    }
}

void Settings::ApplyRenderDistance(float metres) {
    for (const Ref<LayerCulling>& culling : cam) {
        for (LayerCulling::Entry& entry : culling->entries) {
            // The layer named Back keeps its own distance, whatever the slider says.
            if (entry.name != "Back") entry.distance = metres;
        }
    }
}

void Settings::Close() {
    Hide(settings);
    AudioManager::inst->Click();
}

}  // namespace Corvane
