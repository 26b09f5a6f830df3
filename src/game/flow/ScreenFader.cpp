/*
 * Asks for consent until an answer is saved, and only then lets OnFrame fade the logo. BeginLogo
 * opens that gate, and after showLogoDelay ShowLogo reverses the fade. Once the logo is gone, the
 * main menu is loaded.
 */
#include "game/flow/ScreenFader.h"

#include "game/Show.h"
#include "game/flow/LoadingManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/ui/Image.h"
#include "services/ads/AdsManager.h"

namespace {

namespace save = Corvane::save;

constexpr float kGoneAlpha = 0.01f;

/// Alpha moves in whole steps of 1/255, rounded down.
float BlendAlpha(Color from, float to, float t) {
    // Halfway from 1 to 0 gives 127.5, cut to 127/255; rounding down keeps a fade-out from
    // sticking at one step.
    return std::floor(Lerp(ToBytes(from).a, to * 255, t)) / 255;
}

}  // namespace

void ScreenFader::OnStart() {
    image = Owner().Get<Image>();
    image->SetColor(kWhite.WithAlpha(0));
    if (!save::kPrivacyAnswered.Get()) {
        Show(panelPrivacy);
        return;
    }
    const Ref<AdsManager> ads = AdService();
    if (ads && ads->market != Market::AppStore) ads->Init(save::kConsent.Get());
    BeginLogo();
}

void ScreenFader::OnFrame() {
    if (!go) return;
    const float alpha = BlendAlpha(image->GetColor(), up ? 1 : 0, fadeSpeed * Clock::Now());
    image->SetAlpha(alpha);
    // Tests `up` because alpha also starts at 0. An alpha of 2/255 counts as gone, 3/255 does not.
    // nextLevelName is only a switch; the target is fixed.
    if (!up && alpha <= kGoneAlpha && !nextLevelName.empty()) {
        LoadingManager::LoadScene(scene_index::kMainMenu);
    }
}

void ScreenFader::Answer(bool consent) {
    save::kPrivacyAnswered.Set(true);
    save::kConsent.Set(consent);
    if (const Ref<AdsManager> ads = AdService()) ads->Init(consent);
    BeginLogo();
}

// After a restart this scene's own service gives way to the one that is already running.
Ref<AdsManager> ScreenFader::AdService() const {
    return AdsManager::Instance ? AdsManager::Instance : adsm;
}

void ScreenFader::BeginLogo() {
    go = true;
    After(showLogoDelay, [this] { ShowLogo(); });
    Hide(panelPrivacy);
}
