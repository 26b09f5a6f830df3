/*
 * Pulses each frame, and passes a click from either component to Tap, which plays the click sound
 * and hides the parent.
 */
#include "game/effects/HelpPanel.h"

#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr float kPulseSpeed = 0.5f;
constexpr float kDeafSeconds = 0.5f;

}  // namespace

void HelpPanel::Tap() {
    if (!touch) return;
    if (AudioManager::inst) AudioManager::inst->Click();
    Hide(Owner().Parent());
}

void HelpPanel::OnEnable() {
    // Reset here rather than in OnStart, because the object outlives a hide and each new
    // appearance needs its own deaf time.
    touch = false;
    After(kDeafSeconds, [this] { touch = true; });
}

void HelpPanel::OnStart() {
    if (const auto button = Owner().Get<Button>()) button->onClick.Add(*this, &HelpPanel::Tap);
    if (const auto pointer = Owner().Get<PointerListener>()) {
        pointer->onClick.Add(*this, [this](const PointerEvent&) { Tap(); });
    }
}

void HelpPanel::OnFrame() {
    pulse.Step(rt ? rt->Owner() : Owner(), kPulseSpeed);
}
