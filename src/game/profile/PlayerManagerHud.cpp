// The bars, the read-outs and the messages.

#include "character/body/StatesManager.h"
#include "character/control/InputHandler.h"
#include "character/weapons/RuntimeWeapon.h"
#include "character/weapons/Weapon.h"
#include "game/audio/AudioManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"

namespace Corvane {
namespace {

// Half health, 50 of 100, fills 0.5 * 0.25 = 0.125 of the image.
constexpr float kFullHealthFill = 0.25f;
constexpr float kFullArmorFill = 0.125f;

// Shares of a bar that come back in a second.
constexpr float kRefillMoving = 0.1f;
// An empty bar is full again after 5 seconds of standing, or 10 of moving.
constexpr float kRefillStanding = 0.2f;

constexpr float kBlinkAlphaPerSecond = 2;
constexpr float kBlinkFallsTo = 0.2f;
constexpr float kBlinkRisesFrom = 0.1f;
constexpr float kBlinkRisesTo = 0.9f;

constexpr float kCounterStepSeconds = 0.01f;
constexpr float kMessageVolume = 0.8f;
constexpr float kMessageLeadSeconds = 0.01f;
constexpr float kSlideOutSeconds = 0.5f;
constexpr float kCaptionSeconds = 2.5f;

// A maximum of 0 gives an empty bar instead of a division by zero.
float Share(int value, int max) {
    return max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0;
}

// For a difference above 0 the step is no larger than the difference, so the counter lands on the
// sum without passing it. From 2500 apart it takes one step of 1000, 13 of 100, 18 of 10 and 20 of
// 1.
int CounterStep(int difference) {
    if (difference > 2000) return 1000;
    if (difference > 200) return 100;
    return difference > 20 ? 10 : 1;
}

void Write(Object& box, std::string text) {
    box.GetInChildren<Text>(Inactive::Include)->SetText(std::move(text));
}

void Animate(Object& box, std::string_view state) {
    box.Get<Animator>()->Play(state);
}

}  // namespace

void PlayerManager::UITick() {
    ShowCondition();
    ShowAmmo();
    SprintTick(sprintUI);
    if (boostUI.sliderSp) SprintTick(boostUI);
}

void PlayerManager::ImageForCrouch(bool crouch) {
    if (crouchBtn) crouchBtn->SetSprite(crouch ? crouchImage : climbImage);
}

// While a message is up, a new one is dropped unless `stop` is set. MesDownOnly calls this while
// `stopText` still holds it, so it must have no work left after the call.
void PlayerManager::TextMessage(float time, std::string text, bool stop) {
    if (!mes) {
        stopText.Stop();
        textCor = Start(TextMessageIE(time, std::move(text)));
    } else if (stop) {
        StopMes(time, std::move(text));
    }
}

void PlayerManager::StopMes(float time, std::string text) {
    if (!mes) return;
    textCor.Stop();
    // Cleared before MesDownOnly starts, because its call to TextMessage shows the next text
    // directly only when `mes` is false.
    mes = false;
    stopText = Start(MesDownOnly(time, std::move(text)));
}

void PlayerManager::Caption(Object& caption, std::string text) {
    Write(caption, std::move(text));
    caption.SetActive(true);
    Animate(caption, "Up");
}

void PlayerManager::MassiveText(std::string text) {
    Start(MassiveTextIE(std::move(text)));
}

void PlayerManager::ShowCondition() {
    healthBar->SetFillAmount(Share(player->curHealth, player->maxHealth) * kFullHealthFill);
    armorBar->SetFillAmount(Share(player->curArmor, player->maxArmor) * kFullArmorFill);
}

void PlayerManager::ShowAmmo() {
    const RuntimeWeapon& held = *player->curWeapon;
    const bool hasRounds = held.w_actual && held.w_actual->weaponType != WeaponType::melee &&
                           held.w_actual->weaponType != WeaponType::eye;
    ammoText->SetText(hasRounds ? fmt::format("{}/{}", held.curAmmo, held.curCarrying) : "");
}

void PlayerManager::SprintTick(Sprint& sp) {
    if (!player->states.isRunning) Refill(sp);
    // Running dry takes `canSp` away, and only Refill gives it back, at a full bar. A bar that has
    // refilled to half therefore still blinks.
    if (sp.sliderSp->NormalizedValue() <= 0) sp.canSp = false;
    if (sp.canSp) {
        sp.canvasSp->SetAlpha(1);
    } else {
        Blink(sp);
    }
}

void PlayerManager::Refill(Sprint& sp) {
    Slider& bar = *sp.sliderSp;
    // The exact comparison can succeed because the clamp below stores the maximum itself.
    if (bar.Value() == bar.Max()) {
        sp.canvasSp->Owner().SetActive(false);
        sp.canSp = true;
        return;
    }
    const bool moving = ih->Horizontal() != 0 || ih->Vertical() != 0;
    const float rate = moving ? kRefillMoving : kRefillStanding;
    bar.SetValue(std::min(bar.Value() + Clock::Delta() * rate * bar.Max(), bar.Max()));
}

// Alpha falls from 1 to 0.2, then rises from 0.1 to 0.9, about 0.4 seconds each way with one bar
// blinking. At either end the spent counter is reset for its next turn and `timertr` flips.
void PlayerManager::Blink(Sprint& sp) {
    const float step = kBlinkAlphaPerSecond * Clock::Delta();
    if (sp.timertr) {
        maxAlphaZ -= step;
        sp.canvasSp->SetAlpha(maxAlphaZ);
        if (maxAlphaZ > kBlinkFallsTo) return;
        maxAlphaZ = 1;
    } else {
        minAlphaZ += step;
        sp.canvasSp->SetAlpha(minAlphaZ);
        if (minAlphaZ < kBlinkRisesTo) return;
        minAlphaZ = kBlinkRisesFrom;
    }
    sp.timertr = !sp.timertr;
}

Sequence PlayerManager::TakeMoneyIE() {
    // Reads `money` afresh at each step, so a sum that changes midway is still reached, up or
    // down.
    while (uiMoney != money) {
        const int step = CounterStep(std::abs(money - uiMoney));
        uiMoney += money > uiMoney ? step : -step;
        moneyText->SetText(std::to_string(uiMoney));
        co_await Seconds(kCounterStepSeconds);
    }
}

Sequence PlayerManager::TextMessageIE(float time, std::string text) {
    // Stays set until the text is hidden or StopMes clears it; this is what makes TextMessage turn
    // a second text away.
    mes = true;
    Write(*message, std::move(text));
    message->SetActive(true);
    co_await Seconds(kMessageLeadSeconds);

    AudioManager::inst->ActionSound(clipMessage, kMessageVolume);
    Animate(*message, "Up");
    co_await Seconds(time);

    Animate(*message, "Down");
    co_await Seconds(kSlideOutSeconds);
    message->SetActive(false);
    mes = false;
}

Sequence PlayerManager::MesDownOnly(float time, std::string text) {
    Animate(*message, "Down");
    co_await Seconds(kSlideOutSeconds);
    // A time of 0 means that no text follows, so the box is hidden here; otherwise the new message
    // takes it over.
    if (time != 0) {
        TextMessage(time, std::move(text), true);
    } else {
        message->SetActive(false);
    }
}

Sequence PlayerManager::MassiveTextIE(std::string text) {
    Write(*massiveText, std::move(text));
    massiveText->SetActive(true);
    Animate(*massiveText, "Up");
    // Real time, so that the caption goes even if the clock is stopped.
    co_await RealSeconds(kCaptionSeconds);
    massiveText->SetActive(false);
}

}  // namespace Corvane
