/*
 * Shows adverts of three networks, some between play and some for a reward, and brings the game
 * back afterwards. `Init` picks the ids for the market, sets up the networks and asks for the
 * first adverts, while `OnFrame` runs down the delay between adverts. A request by place must pass
 * that delay; the networks are then tried in rotation until one shows, and that one moves the
 * rotation on. The end of an advert arrives through the networks' events, or for network A's
 * ordinary advert through a polling sequence, and takes away the panels and restarts the clock.
 * Rewarded videos have a rotation of their own and run between `BeginRewardedVideo` and
 * `EndRewardedVideo`.
 */
#include "services/ads/AdsManager.h"

#include <array>

#include "game/Show.h"
#include "game/flow/Connectivity.h"
#include "game/hub/GameManager.h"
#include "game/menus/MenuManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/online/AdNetworks.h"
#include "services/ads/AdvertCard.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/social/SocialInstance.h"

using Corvane::GameManager;
using Corvane::PlayerManager;
using Corvane::MainMenu::MenuManager;

namespace {

/// No advert between play comes this soon after the service starts, in seconds of game time.
constexpr float kFirstAdDelaySeconds = 9;
/// Network A's advert between play is not asked about before this, in real seconds.
constexpr float kNetworkAShowSeconds = 5;
/// Between two connectivity checks, in real seconds.
constexpr float kRecheckSeconds = 60;
constexpr int kFreeMoney = 200;
const std::string kNetworkCLocation = CacheAds::kDefaultLocation;

/// The networks in the order of the rotation, from `first` on.
std::array<Ads, 3> RotationFrom(Ads first) {
    switch (first) {
        case Ads::NetworkB: return {Ads::NetworkB, Ads::NetworkC, Ads::NetworkA};
        case Ads::NetworkC: return {Ads::NetworkC, Ads::NetworkA, Ads::NetworkB};
        case Ads::NetworkA: break;
    }
    // `NetworkA` comes here, and so would a value without a case.
    return {Ads::NetworkA, Ads::NetworkB, Ads::NetworkC};
}

}  // namespace

void AdsManager::OnCreate() {
    // The first service stays for the whole game, and a later scene's copy removes its own object.
    // The same test in the other callbacks keeps such a copy from touching what the first has set
    // up.
    if (Instance) {
        Owner().Destroy();
        return;
    }
    Instance = this;
    Owner().KeepAcrossScenes();
    if (card) AdNetworks::SetScreen(card.Get());
}

void AdsManager::OnEnable() {
    // A copy must not subscribe, or each finished video would be rewarded twice.
    if (Instance != this) return;
    CacheAds& networkC = AdNetworks::Caches();
    networkC.rewardedCompleted.Add(*this, &AdsManager::didCompleteRewardedVideo);
    networkC.interstitialDismissed.Add(*this, &AdsManager::didDismissInterstitial);
    networkC.rewardedDismissed.Add(*this, &AdsManager::didDismissRewardedVideo);
    networkC.interstitialClosed.Add(*this, &AdsManager::didCloseNetworkC);
}

void AdsManager::OnDisable() {
    if (Instance != this) return;
    // Undoes `OnEnable`, so that switching the service off and on does not leave two sets of
    // handlers.
    CacheAds& networkC = AdNetworks::Caches();
    networkC.rewardedCompleted.RemoveAll(*this);
    networkC.interstitialDismissed.RemoveAll(*this);
    networkC.rewardedDismissed.RemoveAll(*this);
    networkC.interstitialClosed.RemoveAll(*this);
}

void AdsManager::OnDestroy() {
    // Only the service that set the screen may clear it. A copy's end would otherwise take it from
    // the one in use.
    if (Instance == this) AdNetworks::SetScreen(nullptr);
}

void AdsManager::Init(bool g) {
    if (market == Market::GooglePlay) {
        // Its own first: a copy of the service brought by a later scene leaves with its object.
        Ref<SocialInstance> social = Owner().Get<SocialInstance>();
        if (!social) social = FindByType<SocialInstance>();
        if (social) social->Init();
    }
    // Without consent, network A is not initialised and `OnFrame` starts no connectivity checks.
    // The other two are set up either way.
    consent = g;
    // The ids must be in place before network B is configured below, and its handlers later
    // compare an advert's zone with them.
    switch (market) {
        case Market::GooglePlay:
            networkBAppId = networkBAppId_GP;
            networkBZone = networkBZone_GP;
            networkBRewardZone = networkBRewardZone_GP;
            break;
        case Market::Amazon:
            networkBAppId = networkBAppId_Amazon;
            networkBZone = networkBZone_Amazon;
            networkBRewardZone = networkBRewardZone_Amazon;
            break;
        case Market::AppStore:
            networkBAppId = networkBAppId_AppStore;
            networkBZone = networkBZone_AppStore;
            networkBRewardZone = networkBRewardZone_AppStore;
            break;
    }

    if (g && MarketUsingNetworkA()) {
        PlacementAds& networkA = AdNetworks::Placements();
        networkA.SetMetaData("gdpr", "consent", "true");
        networkA.Initialize(networkAGameId, {{networkADefaultZone, AdKind::Interstitial},
                                             {networkARewardZone, AdKind::Rewarded}});
    }

    ZoneAds& networkB = AdNetworks::Zones();
    if (!networkBAppId.empty()) {
        std::optional<ZoneAds::AppOptions> options;
        if (g) options = ZoneAds::AppOptions{.gdprRequired = true, .gdprConsent = "1"};
        std::vector<ZoneAds::Zone> zones{{networkBZone, AdKind::Interstitial}};
        // The reward zone is optional and is left out when the market has none.
        if (!networkBRewardZone.empty()) zones.push_back({networkBRewardZone, AdKind::Rewarded});
        networkB.Configure(networkBAppId, options, std::move(zones));
        // Drops the lambda of an earlier `Init`, which would otherwise pay a second time for the
        // same video.
        networkB.rewardGranted.RemoveAll(*this);
        networkB.adLoaded.Add(*this, &AdsManager::OnNetworkBLoaded);
        networkB.rewardGranted.Add(
            *this, [this](const std::string& zone, bool success, const std::string& name) {
                OnNetworkBReward(zone, success, name, 0);
            });
        networkB.adExpiring.Add(*this, &AdsManager::OnNetworkBExpiring);
        networkB.adClosed.Add(*this, &AdsManager::OnNetworkBClosed);
    }

    timeToShowAdsDelay = kFirstAdDelaySeconds;

    CacheAds& networkC = AdNetworks::Caches();
    if (g) networkC.RestrictDataCollection(false);
    // Network C shows only what it has already cached, so both kinds are fetched long before they
    // are wanted.
    networkC.CacheRewardedVideo(kNetworkCLocation);
    networkC.CacheInterstitial(kNetworkCLocation);

    // Comes after the handlers are added, because a loaded advert reaches this class only through
    // `OnNetworkBLoaded`. The same request serves both kinds there, and the zone tells them apart.
    networkB.RequestInterstitial(networkBZone);
    networkB.RequestInterstitial(networkBRewardZone);
    // Makes the first check due at the next frame instead of a minute later.
    nextConnectionCheck = 0;
}

void AdsManager::OnFrame() {
    // The clamp matters because `ShowAds` tests for exactly 0: with 0.01 left, a frame of 0.02
    // must give 0 and not -0.01.
    if (timeToShowAdsDelay > 0)
        timeToShowAdsDelay = std::max(0.0f, timeToShowAdsDelay - Clock::Delta());
    if (consent) WatchConnection();
}

/// The networks have adverts only while the connectivity check succeeds.
void AdsManager::WatchConnection() {
    // One check runs at a time. Real time is used, so the checks go on while an advert has stopped
    // the game's clock.
    if (connection.IsRunning() || Clock::RealNow() < nextConnectionCheck) return;
    // Counted from the start of a check: one begun at 100 seconds allows the next from 160, if it
    // has ended by then.
    nextConnectionCheck = Clock::RealNow() + kRecheckSeconds;
    connection =
        Start(CheckInternetConnection([](bool online) { AdNetworks::SetReachable(online); }));
}

bool AdsManager::ShowAds(Location loc) {
    // False means that no advert was started, be it for the delay, a place that is switched off or
    // networks with nothing to show.
    if (timeToShowAdsDelay != 0) return false;
    switch (loc) {
        case Location::MainMenu: return adsInMainMenu && ShowThreeAdsType(false);
        case Location::Garage: return adsInGarage && ShowThreeAdsType(false);
        case Location::Loading: return adsInLoading && ShowThreeAdsType(false);
        // The flag reaches only network B, which keeps it in `death` until its advert closes.
        case Location::Death: return adsAtMissionEnd && ShowThreeAdsType(true);
        case Location::Pause:
        case Location::InGame:
            if (!(loc == Location::Pause ? adsAtPause : adsInGame)) return false;
            // These two places pass over the rotation: network C is asked directly, without the
            // panels and without stopping the clock here.
            AdNetworks::Caches().ShowInterstitial(kNetworkCLocation);
            ResetAdsTimer(1);
            return true;
    }
    return false;
}

bool AdsManager::ShowThreeAdsType(bool d) {
    // Starting from B, the order is B, C, A. If B has nothing and C shows, `ShowNetworkC` puts A
    // first for the next time; if none shows, the rotation and the delay stay as they were.
    for (const Ads network : RotationFrom(curAdsId)) {
        if (ShowInterstitial(network, d)) return true;
    }
    Log::Info("No Ads, sorry");
    return false;
}

bool AdsManager::ShowInterstitial(Ads network, bool d) {
    switch (network) {
        case Ads::NetworkA: return ShowNetworkA();
        case Ads::NetworkB: return ShowNetworkB(d);
        case Ads::NetworkC: return ShowNetworkC();
    }
    return false;
}

void AdsManager::ResetAdsTimer(int plus) {
    int next = static_cast<int>(curAdsId) + (plus == 1 ? 1 : 0);
    if (next >= 2) next = 0;
    curAdsId = static_cast<Ads>(next);
    timeToShowAdsDelay = delayBetweenAds;
    // Asks now if no ordinary advert is held, to give it the length of the delay to load.
    if (!_adRegular) AdNetworks::Zones().RequestInterstitial(networkBZone);
}

bool AdsManager::ShowNetworkA() {
    PlacementAds& networkA = AdNetworks::Placements();
    if (!MarketUsingNetworkA() || !networkA.IsReady()) return false;
    // The panels go up and the clock stops only once an advert is certain to be asked for, as a
    // refusal above must leave the game running for the next network.
    StopPanels(true);
    Log::Info("Advert A");
    Clock::SetScale(0);
    networkA.Show(networkADefaultZone);
    curAdsId = Ads::NetworkB;
    timeToShowAdsDelay = delayBetweenAds;
    // `Show` gets no callback here, so a sequence has to find out when the advert has gone.
    CheckAds();
    return true;
}

bool AdsManager::ShowNetworkB(bool d) {
    Log::Info("Advert B asked for");
    // With nothing loaded, this turn is given up but an advert is asked for, so that a later turn
    // may find one.
    if (!_adRegular) {
        AdNetworks::Zones().RequestInterstitial(networkBZone);
        return false;
    }
    StopPanels(true);
    Log::Info("Advert B");
    // The advert stays in `_adRegular` while it is on the screen. `OnNetworkBClosed` lets go of it
    // and asks for the next.
    AdNetworks::Zones().Show(_adRegular);
    Clock::SetScale(0);
    curAdsId = Ads::NetworkC;
    death = d;
    timeToShowAdsDelay = delayBetweenAds;
    return true;
}

bool AdsManager::ShowNetworkC() {
    CacheAds& networkC = AdNetworks::Caches();
    if (!networkC.HasInterstitial(kNetworkCLocation)) {
        // As with network B, a miss fetches an advert for a later turn and lets the rotation go
        // on.
        networkC.CacheInterstitial(kNetworkCLocation);
        return false;
    }
    StopPanels(true);
    Log::Info("Advert C");
    Clock::SetScale(0);
    // `didCloseNetworkC` restarts the clock and takes the panels away.
    networkC.ShowInterstitial(kNetworkCLocation);
    curAdsId = Ads::NetworkA;
    timeToShowAdsDelay = delayBetweenAds;
    return true;
}

void AdsManager::ShowAdsReward() {
    // Comes before any network is tried, because `EndRewardedVideo` does nothing unless a video
    // has been begun. The call at the end undoes it when no network has a video.
    BeginRewardedVideo();
    for (const Ads network : RotationFrom(curAdsRewardId)) {
        if (ShowRewarded(network)) return;
    }
    Log::Info("Fail");
    EndRewardedVideo();
}

bool AdsManager::ShowRewarded(Ads network) {
    switch (network) {
        case Ads::NetworkA: return ShowNetworkAReward();
        case Ads::NetworkB: return ShowNetworkBReward();
        case Ads::NetworkC: return ShowNetworkCReward();
    }
    return false;
}

bool AdsManager::ShowNetworkAReward() {
    PlacementAds& networkA = AdNetworks::Placements();
    if (!MarketUsingNetworkA() || !networkA.IsReady()) return false;
    networkA.Show(networkARewardZone, [this](AdEnd result) { HandleShowResult(result); });
    // Only a video that has been started moves this rotation, which is apart from the one for
    // ordinary adverts.
    curAdsRewardId = Ads::NetworkB;
    return true;
}

bool AdsManager::ShowNetworkBReward() {
    if (!_adReward) return false;
    AdNetworks::Zones().Show(_adReward);
    curAdsRewardId = Ads::NetworkC;
    return true;
}

bool AdsManager::ShowNetworkCReward() {
    CacheAds& networkC = AdNetworks::Caches();
    // Nothing is fetched on a miss here. Videos are cached by `Init` and after each one is
    // dismissed.
    if (!networkC.HasRewardedVideo(kNetworkCLocation)) return false;
    networkC.ShowRewardedVideo(kNetworkCLocation);
    curAdsRewardId = Ads::NetworkA;
    return true;
}

bool AdsManager::CheckVideo() const {
    // One network with a video is enough. Network A is asked only in a market that uses it.
    return _adReward ||
           (MarketUsingNetworkA() && AdNetworks::Placements().IsReady(networkARewardZone)) ||
           AdNetworks::Caches().HasRewardedVideo(kNetworkCLocation);
}

// Picks a network directly, without the rotation or the test of the delay. The numbers do not
// follow the rotation: 0, 1 and 2 are the ordinary adverts of A, C and B, and 3, 4 and 5 their
// rewarded videos in that same order.
void AdsManager::ShowAds(int num) {
    switch (num) {
        case 0: ShowNetworkA(); break;
        case 1: ShowNetworkC(); break;
        case 2: ShowNetworkB(false); break;
        case 3:
            BeginRewardedVideo();
            // Whoever begins a video must end it if the network refuses, or `rewardedOn` would
            // stay set with nothing to clear it.
            if (!ShowNetworkAReward()) EndRewardedVideo();
            break;
        case 4:
            BeginRewardedVideo();
            if (!ShowNetworkCReward()) EndRewardedVideo();
            break;
        case 5:
            BeginRewardedVideo();
            if (!ShowNetworkBReward()) EndRewardedVideo();
            break;
        default: break;
    }
}

void AdsManager::CheckAds() {
    // Stops the watch over an earlier advert, which could otherwise restart the clock during this
    // one.
    checkAds.Stop();
    checkAds = Start(CheckAdsIE());
}

Sequence AdsManager::CheckAdsIE() {
    // Real seconds are needed, as the game's clock stands still. An advert closed after 2 seconds
    // still leaves the game stopped until 5 have passed.
    co_await RealSeconds(kNetworkAShowSeconds);
    while (AdNetworks::Placements().IsShowing()) co_await NextFrame();
    Log::Info("Advert A closed");
    Clock::SetScale(1);
    StopPanels(false);
}

// Must run before `EndRewardedVideo`, which clears `freeMoney`: the reward would otherwise turn
// from money into the doubling.
void AdsManager::RewardUser() {
    if (const Ref<PlayerManager> profile = PlayerManager::inst) {
        if (profile->freeMoney) {
            AnalyticsEvent::Send(AnalyticsEvent::FREE_MONEY_GAME);
            profile->TakeMoney(kFreeMoney);
        } else {
            profile->doubleMoney = true;
            AnalyticsEvent::Send(AnalyticsEvent::DOUBLE_MONEY);
        }
    }
    // Independent of the part above, so both happen when a profile and a menu exist together.
    if (const Ref<MenuManager> menu = MenuManager::inst) {
        menu->FreeMoney();
        AnalyticsEvent::Send(AnalyticsEvent::FREE_MONEY_MENU);
    }
}

void AdsManager::StopPanels(bool on) const {
    const Ref<GameManager> city = GameManager::instance;
    const Ref<MenuManager> menu = MenuManager::inst;
    // Either manager may be absent, depending on what is loaded, so each is tested by itself.
    if (on) {
        if (city) Show(city->stopPanel);
        if (menu) Show(menu->stopPanel);
    } else {
        if (menu) Hide(menu->stopPanel);
        if (city) Hide(city->stopPanel);
    }
}

void AdsManager::BeginRewardedVideo() {
    const Ref<PlayerManager> profile = PlayerManager::inst;
    rewardedOn = true;
    // Noted at the start, because `EndRewardedVideo` clears the profile's flags before it decides
    // about the clock.
    rewardedFromPausedMenu = profile && profile->freeMoney && profile->freeMoneyFromMenu;
}

void AdsManager::EndRewardedVideo() {
    // One video can report its end twice, for example as completed and then as dismissed. Only the
    // first report counts, so a late one cannot restart a clock that has been stopped since.
    if (!rewardedOn) return;
    rewardedOn = false;
    StopPanels(false);
    if (const Ref<PlayerManager> profile = PlayerManager::inst) {
        profile->freeMoney = false;
        profile->freeMoneyFromMenu = false;
    }
    // A video started from the paused menu leaves the clock as it is, so the game does not run on
    // behind the menu.
    if (!rewardedFromPausedMenu) Clock::SetScale(1);
}

void AdsManager::HandleShowResult(AdEnd result) {
    switch (result) {
        case AdEnd::Failed: Log::Error("The ad failed to be shown."); break;
        case AdEnd::Skipped: Log::Info("The ad was skipped before reaching the end."); break;
        case AdEnd::Finished:
            Log::Info("The ad was successfully shown.");
            // Only a video watched to its end pays, but all three results end it, so the panels do
            // not stay up after a failure.
            RewardUser();
            break;
    }
    EndRewardedVideo();
}

void AdsManager::OnNetworkBLoaded(ZoneAdPtr ad) {
    // The zone decides which slot the advert fills, replacing what was there. An advert of another
    // zone is not kept.
    if (ad->zoneId == networkBRewardZone) {
        _adReward = std::move(ad);
    } else if (ad->zoneId == networkBZone) {
        _adRegular = std::move(ad);
    }
}

void AdsManager::OnNetworkBReward(const std::string& /*zoneId*/, bool success,
                                  const std::string& /*rewardName*/, int /*amount*/) {
    if (success) RewardUser();
    // Also needed without success. The later call from `OnNetworkBClosed` then finds nothing left
    // to end.
    EndRewardedVideo();
}

/// Asks for a fresh advert, and leaves the game's time alone: nobody saw this one.
void AdsManager::OnNetworkBExpiring(const ZoneAdPtr& ad) {
    if (ad == _adRegular) _adRegular = nullptr;
    if (ad == _adReward) _adReward = nullptr;
    if (ad->zoneId == networkBZone || ad->zoneId == networkBRewardZone) {
        AdNetworks::Zones().RequestInterstitial(ad->zoneId);
    }
}

void AdsManager::OnNetworkBClosed(const ZoneAdPtr& ad) {
    // Worked out before the slots are cleared, since the comparison with `_adReward` would fail
    // afterwards. The zone still tells if the slot already holds another advert.
    const bool rewarded = ad == _adReward || ad->zoneId == networkBRewardZone;
    if (ad == _adRegular) _adRegular = nullptr;
    if (ad == _adReward) _adReward = nullptr;
    if (ad->zoneId == networkBZone || ad->zoneId == networkBRewardZone) {
        // Asks for the next advert of the same zone, so that the slot just emptied can fill again.
        AdNetworks::Zones().RequestInterstitial(ad->zoneId);
    }
    if (rewarded) {
        // A rewarded video may have been started from the paused menu, which this call respects.
        // An ordinary advert restarts the clock in any case.
        EndRewardedVideo();
    } else {
        TimeScale();
    }
}

void AdsManager::TimeScale() {
    Log::Info("Advert B closed");
    StopPanels(false);
    Clock::SetScale(1);
    death = false;
}

void AdsManager::didCompleteRewardedVideo(const std::string& /*location*/, int /*reward*/) {
    // The order matters here too: the reward depends on flags that the next call clears.
    RewardUser();
    EndRewardedVideo();
}

void AdsManager::didDismissInterstitial(const std::string& location) {
    // Fetches the next one at once, so that `HasInterstitial` can be true by network C's next
    // turn.
    AdNetworks::Caches().CacheInterstitial(location);
}

void AdsManager::didDismissRewardedVideo(const std::string& location) {
    AdNetworks::Caches().CacheRewardedVideo(location);
    // Watched or not, the video is over.
    EndRewardedVideo();
}

void AdsManager::didCloseNetworkC(const std::string& /*location*/) {
    Log::Info("Advert C closed");
    // `ShowNetworkC` stopped the clock. Fetching the next advert is left to
    // `didDismissInterstitial`.
    Clock::SetScale(1);
    StopPanels(false);
}
