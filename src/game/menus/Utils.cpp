/*
 * Gives buttons actions that take one call, such as opening pages, sending events and quitting.
 * LoadScene asks for an advert first and leaves the change of scene to a sequence on this
 * component.
 */
#include "game/menus/Utils.h"

#include "game/profile/SaveKeys.h"
#include "platform/host/Application.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsEvent.h"

namespace {

constexpr float kLoadDelaySeconds = 5;

}  // namespace

void Utils::LoadScene(std::string name) {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds(Location::Loading);
    Start(LoadSceneWithDelay(std::move(name)));
}

void Utils::RateGame() {
    // In other markets, or without an AdsManager, the game is neither marked as rated nor its page
    // opened.
    if (!AdsManager::Instance || AdsManager::Instance->market != Market::GooglePlay) return;
    Corvane::save::kRated.Set(true);
    OpenGameUrl();
}

void Utils::OpenUrl(const std::string& url) {
    Application::OpenPage(url);
}

void Utils::OpenGameUrl() {
    OpenUrl(storeAddress + Application::Identifier());
}

void Utils::Analytics(std::string_view name) {
    AnalyticsEvent::Send(name);
}

void Utils::Quit() {
    Application::Quit();
}

void Utils::ShowAds(int num) {
    if (AdsManager::Instance) AdsManager::Instance->ShowAds(num);
}

// Takes the name by value, because the sequence outlives the call that started it.
Sequence Utils::LoadSceneWithDelay(std::string name) {
    co_await Seconds(kLoadDelaySeconds);
    Scenes::Load(name);
}
