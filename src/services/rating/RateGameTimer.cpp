/*
 * Counts real time down to `rateTime`; after that, StartRatePanel checks the connection, and
 * ShowPanel stores the day and stops the game until ClosePanel restores the remembered time scale.
 */
#include "services/rating/RateGameTimer.h"

#include "game/Show.h"
#include "game/flow/Connectivity.h"
#include "game/profile/SaveKeys.h"
#include "platform/core/Calendar.h"
#include "services/ads/AdsManager.h"

namespace {

/// Only the year's day is kept, so a day of a later year with the same number counts as shown.
std::string Today() {
    return std::to_string(Calendar::DayOfYear());
}

bool MarketAsks() {
    return !AdsManager::Instance || AdsManager::Instance->market == Market::GooglePlay;
}

}  // namespace

void RateGameTimer::StartRatePanel() {
    if (!rateTime) return;
    // Two pending checks could both show the panel; the second would remember a scale of 0, and
    // ClosePanel would then leave the game standing.
    rate.Stop();
    rate = Start(CheckInternetConnection([this](bool online) { ShowPanel(online); }));
}

void RateGameTimer::OnCreate() {
    inst = this;
    using namespace Corvane;
    const bool armed = MarketAsks() && !save::kRated.Get() && save::kRatePromptDay.Get() != Today();
    if (!armed) already = true;
}

void RateGameTimer::OnFrame() {
    if (already) return;
    timer -= Clock::RealDelta();
    if (timer < 0) {
        rateTime = true;
        already = true;
    }
}

void RateGameTimer::ShowPanel(bool online) {
    if (!online) return;
    // Cleared only when online, so an offline attempt leaves the request open for the next good
    // moment.
    rateTime = false;
    Corvane::save::kRatePromptDay.Set(Today());
    scaleBefore = Clock::Scale();
    Clock::SetScale(0);
    Show(ratePause);
}

void RateGameTimer::ClosePanel() {
    if (!ratePause->IsActiveSelf()) return;
    Hide(ratePause);
    Clock::SetScale(scaleBefore);
}
