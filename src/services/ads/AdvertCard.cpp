/*
 * Runs one advert at a time on real time. The stored callback `ended` doubles as the open flag:
 * Open sets it, OnFrame counts only while it is there, and Skip, Close or the full length lead to
 * End. End hides the card and reports the outcome exactly once.
 */
#include "services/ads/AdvertCard.h"

#include <cmath>

#include "game/Show.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void AdvertCard::Open(AdKind shownKind, std::function<void(AdEnd)> onEnd) {
    // A card that is up still belongs to the advert before; that one has lost its screen.
    if (ended) End(AdEnd::Failed);
    kind = shownKind;
    ended = std::move(onEnd);
    shownSeconds = 0;
    if (!faces.empty()) {
        // With three faces, successive cards show 0, 1, 2, 0. Taking the remainder here as well
        // keeps the index valid if `faces` has shrunk since the last card.
        ShowFace(faces[nextFace % faces.size()]);
        nextFace = (nextFace + 1) % static_cast<int>(faces.size());
    }
    Show(skipButton, kind == AdKind::Rewarded);
    Hide(closeButton);
    ShowTime();
    Show(panel);
}

void AdvertCard::Skip() {
    if (ended && kind == AdKind::Rewarded) End(AdEnd::Skipped);
}

void AdvertCard::Close() {
    if (ended && kind == AdKind::Interstitial && shownSeconds >= kCloseAfterSeconds) {
        End(AdEnd::Finished);
    }
}

void AdvertCard::OnFrame() {
    if (!ended) return;
    shownSeconds += Clock::RealDelta();
    const float length = kind == AdKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    if (shownSeconds >= length) return End(AdEnd::Finished);
    if (kind == AdKind::Interstitial && shownSeconds >= kCloseAfterSeconds) Show(closeButton);
    ShowTime();
}

void AdvertCard::ShowFace(const AdvertFace& face) {
    if (backdrop) backdrop->SetColor(face.colour);
    if (emblem) emblem->SetSprite(face.emblem);
    if (business) business->SetText(face.business);
    if (slogan) slogan->SetText(face.slogan);
}

void AdvertCard::ShowTime() {
    const float length = kind == AdKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    if (progress) progress->SetValue(std::min(1.0f, shownSeconds / length));
    if (!note) return;
    // Rounded up, so an interstitial starts at 4 for its 3.5 seconds and the last fraction of a
    // second still reads 1.
    const int left = static_cast<int>(std::ceil(length - shownSeconds));
    note->SetText(kind == AdKind::Rewarded ? fmt::format("Reward in {} s", left)
                                           : fmt::format("Advert · {} s", left));
}

void AdvertCard::End(AdEnd end) {
    Hide(panel);
    Hide(closeButton);
    Hide(skipButton);
    // The call may open the next card.
    std::function<void(AdEnd)> call = std::move(ended);
    // A moved-from std::function has no guaranteed value, so it is emptied explicitly, and before
    // the call: clearing it afterwards would wipe the callback of a card opened inside.
    ended = nullptr;
    call(end);
}
