// The black panel, and the intro. A fade counts its own alpha, so that two which overlap both end.

#include "character/control/CameraHandler.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "population/spawning/CreateAI.h"

namespace Corvane {
namespace {

// At this rate the panel goes from clear to black in half a second.
constexpr float kFadeAlphaPerSecond = 2;
constexpr float kHoldBlackSeconds = 0.5f;
constexpr float kIntroSeconds = 8;

}  // namespace

// Stops only the fade that `bp` holds; one awaited inside another sequence, as in
// BlackScreenTransformIE, runs on.
void PlayerManager::BlackPanel(bool up) {
    bp.Stop();
    bp = Start(up ? FadeToBlack(Pace::RealTime) : FadeFromBlack());
}

void PlayerManager::BlackScreenTransform(Ref<Object> point) {
    Start(BlackScreenTransformIE(point));
}

void PlayerManager::ShowBlack(float alpha) {
    blackPanel->SetColor(kBlack.WithAlpha(Clamp01(alpha)));
    blackPanel->Owner().SetActive(true);
}

Sequence PlayerManager::FadeToBlack(Pace pace) {
    for (float alpha = 0; alpha < 1;) {
        // Clock::Delta stands still while the time scale is 0, so a fade that must end in a paused
        // game needs Pace::RealTime.
        alpha +=
            kFadeAlphaPerSecond * (pace == Pace::RealTime ? Clock::RealDelta() : Clock::Delta());
        ShowBlack(alpha);
        co_await NextFrame();
    }
}

Sequence PlayerManager::FadeFromBlack(float alphaPerSecond) {
    for (float alpha = 1; alpha > 0;) {
        alpha -= alphaPerSecond * Clock::RealDelta();
        ShowBlack(alpha);
        co_await NextFrame();
    }
    // Has to follow the loop, since ShowBlack switches the panel on again at each step.
    blackPanel->Owner().SetActive(false);
}

Sequence PlayerManager::BlackScreenTransformIE(Ref<Object> point) {
    co_await FadeToBlack(Pace::RealTime);
    // Moves the player while the screen is black. Without a point the screen still goes black and
    // comes back.
    if (point) GameManager::instance->MovePlayer(point->WorldPose());
    co_await RealSeconds(kHoldBlackSeconds);
    co_await FadeFromBlack();
}

Sequence PlayerManager::FirstPlayCinema() {
    const Ref<Object> view = GameManager::instance->playerCamera->mainCamera->Owner();
    CreateAI::Switch(false);
    Hide(view);
    Hide(groupUI);
    Show(cinema->Owner());
    cinema->Play("Start");
    co_await Seconds(kIntroSeconds);

    // FadeFromBlack counts down from alpha 1 whatever the panel showed before, so the swap of
    // views below happens as the black begins to clear.
    BlackPanel(false);
    CreateAI::Switch(true);
    Hide(cinema->Owner());
    Show(groupUI);
    Show(view);
}

}  // namespace Corvane
