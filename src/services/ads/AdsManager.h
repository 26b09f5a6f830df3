#pragma once

#include <string>

#include "game/Prelude.h"
#include "platform/online/ZoneAds.h"

class AdvertCard;

/// The store that the build is made for.
enum class Market { GooglePlay, Amazon, AppStore };

/// The place of the game that asks for an advert.
enum class Location { MainMenu, Garage, Loading, Pause, Death, InGame };

/// The three advert networks, in the order in which the rotation tries them.
enum class Ads { NetworkA, NetworkB, NetworkC };

/// The advert service: it sets up the three networks, shows adverts between play after a cooldown,
/// rotating the networks, and rewarded videos on request, and pays for those. Its object outlives
/// scene changes, and a second one removes itself.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    Market market = Market::GooglePlay;
    std::string networkBAppId_GP;
    std::string networkBZone_GP;
    std::string networkBRewardZone_GP;
    std::string networkBAppId_Amazon;
    std::string networkBZone_Amazon;
    std::string networkBRewardZone_Amazon;
    std::string networkBAppId_AppStore;
    std::string networkBZone_AppStore;
    std::string networkBRewardZone_AppStore;
    std::string networkAGameId;
    /// Network A's placement for rewarded videos.
    std::string networkARewardZone;
    /// Network A's placement for adverts between play.
    std::string networkADefaultZone;
    bool adsInMainMenu = false;
    bool adsInGarage = false;
    bool adsInLoading = false;
    bool adsAtPause = false;
    /// Serves `Location::Death`.
    bool adsAtMissionEnd = false;
    bool adsInGame = false;
    /// Seconds of game time after an advert before the next.
    float delayBetweenAds = 0;
    /// The card that the networks show. Optional.
    Ref<AdvertCard> card;

    /// Sets the networks up, with or without the player's consent to personalised adverts. On the
    /// market that has game services, it also signs the player in to them.
    void Init(bool g);
    /// Empty until the service has been started.
    std::optional<bool> Consent() const { return consent; }
    /// True when an advert was started.
    bool ShowAds(Location loc);
    /// The outcome comes later, through the networks' notices.
    void ShowAdsReward();
    /// Some network has a rewarded video ready.
    bool CheckVideo() const;
    /// For test buttons: the interstitials of A, C and B, then the rewarded videos of A, C and B.
    void ShowAds(int num);
    bool MarketUsingNetworkA() const { return market != Market::Amazon; }
    /// Waits for network A's advert between play to close, then gives game time back. A wait that
    /// is still running gives way to the new one.
    void CheckAds();

    Ads curAdsId = Ads::NetworkA;
    Ads curAdsRewardId = Ads::NetworkA;
    std::string networkBAppId;
    std::string networkBZone;
    std::string networkBRewardZone;
    /// Network B's loaded adverts, or none.
    ZoneAdPtr _adRegular;
    ZoneAdPtr _adReward;
    /// Adverts between play wait until it is exactly 0.
    float timeToShowAdsDelay = 0;
    /// Network B's last advert between play was shown after a death.
    bool death = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool ShowThreeAdsType(bool d);
    void ResetAdsTimer(int plus);
    bool ShowNetworkA();
    bool ShowNetworkB(bool d);
    bool ShowNetworkC();
    bool ShowNetworkAReward();
    bool ShowNetworkBReward();
    bool ShowNetworkCReward();
    bool ShowInterstitial(Ads network, bool d);
    bool ShowRewarded(Ads network);
    void RewardUser();
    void StopPanels(bool on) const;

    void HandleShowResult(AdEnd result);
    void OnNetworkBLoaded(ZoneAdPtr ad);
    void OnNetworkBReward(const std::string& zoneId, bool success, const std::string& rewardName,
                          int amount);
    void OnNetworkBExpiring(const ZoneAdPtr& ad);
    void OnNetworkBClosed(const ZoneAdPtr& ad);
    /// Gives game time back after network B's advert between play.
    void TimeScale();
    void didCompleteRewardedVideo(const std::string& location, int reward);
    void didDismissInterstitial(const std::string& location);
    void didDismissRewardedVideo(const std::string& location);
    void didCloseNetworkC(const std::string& location);
    Sequence CheckAdsIE();

    void BeginRewardedVideo();
    /// Whatever way a rewarded video ends, or fails to start: the panels go, `freeMoney` is clear
    /// and game time runs again, unless the video was asked for from the paused menu. Only the
    /// first call for a video counts.
    void EndRewardedVideo();
    void WatchConnection();

    std::optional<bool> consent;
    bool rewardedOn = false;
    bool rewardedFromPausedMenu = false;
    float nextConnectionCheck = 0;
    SequenceHandle connection;
    SequenceHandle checkAds;
};
