/*
 * Runs the advert service against local networks whose behaviour each test sets, and checks which
 * network shows, what the player is paid and whether the game's time is given back. The fixture
 * builds the service, the stop panel and the offer panel; tests that show adverts then call Start,
 * which fixes what is loaded and brings the networks online. Networks A, B and C are Placements,
 * Zones and Caches, in that order. The clock's scale, the reach of the networks and the
 * application's settings are global, so tests set them before they rely on them.
 */
#include "game/HubTest.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/host/Application.h"
#include "platform/online/AdNetworks.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPeriodically.h"
#include "services/ads/AdvertCard.h"
#include "services/ads/AmazonSwitcher.h"
#include "services/ads/StopPanelDis.h"
#include "support/AnalyticsWatch.h"
#include "support/LoopbackServer.h"
#include "support/WallClock.h"

namespace {

using namespace Corvane;
using Network = AdNetworks::Network;

// What one free-money video pays when it is watched to the end.
constexpr int kFreeMoney = 200;

/// The advert service in a city, its networks online and loaded.
class AdsTest : public HubTest {
protected:
    AdsTest() {
        // The connectivity check asks this address, so it is set before the service exists and
        // points at a server on this machine.
        Application::Configure({.probeAddress = server.Address()});
        Build([this](Object& root) {
            city->stopPanel = root.AddChild("Stop panel");
            city->stopPanel->SetActive(false);
            profile->panelAD = root.AddChild("Offer");
            profile->panelAD->SetActive(false);
            Object& adverts = root.AddChild("Adverts");
            ads = adverts.Add<AdsManager>();
            ads->card = adverts.Add<AdvertCard>();
            // Both markets get the same names, so a test can change the market without setting up
            // anything else.
            ads->networkBAppId_GP = ads->networkBAppId_Amazon = "app";
            ads->networkBZone_GP = ads->networkBZone_Amazon = "between";
            ads->networkBRewardZone_GP = ads->networkBRewardZone_Amazon = "video";
            ads->networkADefaultZone = "between";
            ads->networkARewardZone = "video";
            // The garage is not switched on here; the test of periodic adverts does that itself.
            ads->adsInMainMenu = ads->adsAtPause = ads->adsAtMissionEnd = true;
            ads->delayBetweenAds = 60;
        });
        profile->Init(true, false);
        RunFrames();
    }
    // The settings outlive the fixture, and the address in them belongs to a server that goes with
    // it.
    ~AdsTest() override { Application::Configure({}); }

    /// With only these networks loaded.
    void Start(const std::vector<Network>& loaded, bool consent = true) {
        // The networks stay offline while their troubles are set and the service starts, so
        // nothing loads under the old settings. Tests call this repeatedly, and adverts left from
        // an earlier call go while offline.
        AdNetworks::SetReachable(false);
        for (const Network network : {Network::Placements, Network::Zones, Network::Caches}) {
            const bool on = std::ranges::find(loaded, network) != loaded.end();
            AdNetworks::Local(network).SetTrouble(on ? AdTrouble::None : AdTrouble::Unready);
        }
        ads->Init(consent);
        RunFrames();
        // The first check answers in real time; a late answer would undo what a test sets.
        if (consent) {
            RunFramesUntilOnTheWallClock(
                [this] { RunFrames(); },
                [] { return AdNetworks::Local(Network::Placements).IsReachable(); },
                std::chrono::seconds{3});
        }
        // Online again whether or not the check was waited for; the second that follows lets the
        // chosen networks load.
        AdNetworks::SetReachable(true);
        RunSeconds(1);
    }

    // Goes in steps of a second, so it may run slightly past the end. The cooldown counts game
    // time, so with the clock's scale at 0 this would never return.
    void WaitOutCooldown() {
        while (ads->timeToShowAdsDelay > 0) RunSeconds(1);
    }

    bool CardUp() const { return ads->card->IsOpen(); }

    /// The connectivity check takes real time, however fast the frames run, and longer on a busy
    /// machine; the wait ends as soon as the card is up.
    bool CardUpSoon() {
        return RunFramesUntilOnTheWallClock([this] { RunFrames(); }, [this] { return CardUp(); },
                                            std::chrono::seconds{30});
    }

    // Has to last as long as the fixture, since checks may be made at any time during a test.
    const LoopbackServer server;
    Ref<AdsManager> ads;
};

TEST_F(AdsTest, TheRotationSkipsWhatIsNotReadyAndTheCooldownWaitsForPlay) {
    Start({Network::Caches});
    EXPECT_FALSE(ads->ShowAds(Location::MainMenu)) << "within the first seconds";
    Clock::SetScale(0);
    RunSeconds(20);
    EXPECT_GT(ads->timeToShowAdsDelay, 0) << "the cooldown ran while the game stood still";
    Clock::SetScale(1);
    WaitOutCooldown();

    EXPECT_TRUE(ads->ShowAds(Location::MainMenu));
    EXPECT_TRUE(CardUp());
    // The rotation began at A, passed over A and B, which have nothing loaded, and showed C. The
    // next turn therefore goes to the one after C, which is A.
    EXPECT_EQ(ads->curAdsId, Ads::NetworkA);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(city->stopPanel->IsActiveSelf());
    EXPECT_FALSE(ads->ShowAds(Location::MainMenu)) << "during the cooldown";
    RunSeconds(AdvertCard::kInterstitialSeconds + 0.5f);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(city->stopPanel->IsActiveSelf());

    // The pause shows network C unasked, and moves the rotation on by its own rule.
    for (const auto& [from, to] :
         {std::pair{Ads::NetworkC, Ads::NetworkA}, std::pair{Ads::NetworkA, Ads::NetworkB}}) {
        // Even with network C unready the pause counts as a show and restarts the cooldown. The
        // rotation moves one step from where it stood, not from C: starting at A it becomes B,
        // where a step from C would give A again.
        AdNetworks::Local(Network::Caches).SetTrouble(AdTrouble::Unready);
        ads->timeToShowAdsDelay = 0;
        ads->curAdsId = from;
        EXPECT_TRUE(ads->ShowAds(Location::Pause));
        EXPECT_EQ(ads->curAdsId, to);
        EXPECT_EQ(ads->timeToShowAdsDelay, ads->delayBetweenAds);
    }
}

TEST_F(AdsTest, EachNetworkTakesItsTurnBetweenPlay) {
    Start({Network::Placements, Network::Zones, Network::Caches});
    // These are the networks whose turn comes next, so the adverts shown are A, B and C.
    for (const Ads expected : {Ads::NetworkB, Ads::NetworkC, Ads::NetworkA}) {
        WaitOutCooldown();
        ASSERT_TRUE(ads->ShowAds(Location::Death));
        EXPECT_EQ(ads->curAdsId, expected);
        RunSeconds(6);
        EXPECT_EQ(Clock::Scale(), 1) << "after the turn that led to " << static_cast<int>(expected);
    }
}

/// Both rotations, from each first network, past the networks that have nothing to show.
TEST_F(AdsTest, BothRotationsTryTheNetworksInTheirOrder) {
    const std::vector all{Network::Placements, Network::Zones, Network::Caches};
    // A starting point in the rotation, the networks that have something loaded, and the one that
    // must show as a result.
    struct Case {
        Ads first;
        std::vector<Network> loaded;
        Ads shown;
    };
    const Case cases[] = {
        {Ads::NetworkA, all, Ads::NetworkA},
        {Ads::NetworkA, {Network::Zones, Network::Caches}, Ads::NetworkB},
        {Ads::NetworkA, {Network::Caches}, Ads::NetworkC},
        {Ads::NetworkB, all, Ads::NetworkB},
        {Ads::NetworkB, {Network::Placements, Network::Caches}, Ads::NetworkC},
        {Ads::NetworkB, {Network::Placements}, Ads::NetworkA},
        {Ads::NetworkC, all, Ads::NetworkC},
        {Ads::NetworkC, {Network::Placements, Network::Zones}, Ads::NetworkA},
        {Ads::NetworkC, {Network::Zones}, Ads::NetworkB},
    };
    // The turn after the network shown, wrapping round: C is 2, and (2 + 1) % 3 = 0 is A. This
    // needs the three values to stay 0, 1 and 2.
    const auto after = [](Ads shown) {
        return static_cast<Ads>((static_cast<int>(shown) + 1) % 3);
    };
    for (const Case& test : cases) {
        // Adverts between play and rewarded videos keep separate places in the rotation, so each
        // case is run for both.
        for (const bool rewarded : {false, true}) {
            SCOPED_TRACE(testing::Message() << (rewarded ? "rewarded" : "between play") << " from "
                                            << static_cast<int>(test.first));
            Start(test.loaded);
            if (rewarded) {
                ads->curAdsRewardId = test.first;
                ads->ShowAdsReward();
                EXPECT_EQ(ads->curAdsRewardId, after(test.shown));
            } else {
                ads->curAdsId = test.first;
                // The show in an earlier case has started the cooldown again, and it would refuse
                // this one. Rewarded videos do not wait for it, so the other branch leaves it
                // alone.
                ads->timeToShowAdsDelay = 0;
                ASSERT_TRUE(ads->ShowAds(Location::Death));
                EXPECT_EQ(ads->curAdsId, after(test.shown));
            }
            RunFrames();
            // The cast works because both enums list the networks in the same order.
            EXPECT_TRUE(AdNetworks::Local(static_cast<Network>(test.shown)).IsShowing());
            // Longer than either kind of advert, so the card is gone and time must run again
            // before the next pass.
            RunSeconds(StopPanelDis::kLongestSeconds + 0.5f);
            EXPECT_EQ(Clock::Scale(), 1);
        }
    }
}

/// A network that shows its card and never says how it ended leaves the stop panel to end it.
TEST_F(AdsTest, TheStopPanelEndsAnAdvertThatNeverAnswers) {
    city->stopPanel->Add<StopPanelDis>();
    for (const Network network : {Network::Placements, Network::Zones, Network::Caches}) {
        for (const bool rewarded : {false, true}) {
            SCOPED_TRACE(testing::Message() << "network " << static_cast<int>(network)
                                            << (rewarded ? ", rewarded" : ", between play"));
            Start({network});
            // Set after Start, which gives every network its own setting. The advert is thus
            // loaded normally and falls silent only once it is shown.
            AdNetworks::Local(network).SetTrouble(AdTrouble::NeverAnswers);
            if (rewarded) {
                // As the offer in the city does it.
                Clock::SetScale(0);
                city->stopPanel->SetActive(true);
                ads->ShowAdsReward();
            } else {
                ads->timeToShowAdsDelay = 0;
                ASSERT_TRUE(ads->ShowAds(Location::MainMenu));
            }
            // The length of a rewarded video also covers the shorter kind, so one wait serves
            // both.
            RunSeconds(AdvertCard::kRewardedSeconds + 0.5f);
            EXPECT_FALSE(CardUp());
            EXPECT_EQ(Clock::Scale(), 0) << "nobody has said that the advert ended";
            // Together with the wait above this makes kLongestSeconds + 0.5, just past the moment
            // when the panel gives up.
            RunSeconds(StopPanelDis::kLongestSeconds - AdvertCard::kRewardedSeconds);
            EXPECT_EQ(Clock::Scale(), 1);
            EXPECT_FALSE(city->stopPanel->IsActiveSelf());
        }
    }
}

TEST_F(AdsTest, TheAmazonMarketNeverUsesNetworkA) {
    // The market is chosen before Start because the service decides in Init which networks to set
    // up.
    ads->market = Market::Amazon;
    Start({Network::Placements});
    EXPECT_FALSE(ads->CheckVideo());
    WaitOutCooldown();
    EXPECT_FALSE(ads->ShowAds(Location::MainMenu));
    ads->ShowAdsReward();
    EXPECT_FALSE(CardUp());
    EXPECT_FALSE(AdNetworks::Placements().IsInitialized());
}

/// The player's answer to the privacy question reaches each network, and a refusal gives them
/// nothing to go on.
TEST_F(AdsTest, EachNetworkIsToldOfConsentOnlyWhenItWasGiven) {
    // The interfaces do not tell what they were given, the local networks do. A cast to the wrong
    // type throws and so fails the test.
    const auto& placements = dynamic_cast<const LocalPlacementAds&>(AdNetworks::Placements());
    const auto& zones = dynamic_cast<const LocalZoneAds&>(AdNetworks::Zones());
    const auto& caches = dynamic_cast<const LocalCacheAds&>(AdNetworks::Caches());
    for (const bool consent : {false, true}) {
        SCOPED_TRACE(consent ? "given" : "refused");
        Start({Network::Placements, Network::Zones, Network::Caches}, consent);
        EXPECT_EQ(placements.MetaData("gdpr", "consent"), consent ? "true" : "");
        EXPECT_EQ(placements.IsInitialized(), consent);
        // An assertion that stops the test, because the options are dereferenced below when
        // consent was given.
        ASSERT_EQ(zones.Options().has_value(), consent);
        if (consent) {
            EXPECT_TRUE(zones.Options()->gdprRequired);
            EXPECT_EQ(zones.Options()->gdprConsent, "1");
        }
        // This network is told the reverse: a refusal restricts the data, consent lifts the
        // restriction.
        EXPECT_EQ(caches.IsDataRestricted(), !consent);
    }
}

/// A rewarded video, for free money or for a doubled reward, on each network and however it ends.
TEST_F(AdsTest, EveryEndOfARewardedVideoGivesTimeBackAndClearsFreeMoney) {
    // Watches across all 24 passes, three networks by two uses by four endings; the totals are
    // checked after the loops.
    const AnalyticsWatch analytics;
    enum class Watch { ToTheEnd, Skip, NetworkSkips, NetworkFails };
    for (const Network network : {Network::Placements, Network::Zones, Network::Caches}) {
        for (const bool free : {true, false}) {
            for (const Watch watch :
                 {Watch::ToTheEnd, Watch::Skip, Watch::NetworkSkips, Watch::NetworkFails}) {
                SCOPED_TRACE(testing::Message() << "network " << static_cast<int>(network)
                                                << (free ? " for money, " : " to double, ")
                                                << static_cast<int>(watch));
                Start({network});
                ASSERT_TRUE(ads->CheckVideo());
                // Set once the video is loaded and offered, so the trouble strikes while it is
                // shown and not while it loads.
                AdNetworks::Local(network).SetTrouble(
                    watch == Watch::NetworkSkips   ? AdTrouble::Skips
                    : watch == Watch::NetworkFails ? AdTrouble::Fails
                                                   : AdTrouble::None);
                // Money carries over from pass to pass, so each one compares with its own start.
                const int money = profile->money;
                profile->freeMoney = free;
                profile->doubleMoney = false;
                // Time is stopped and the panel raised by whoever offers the video; the service
                // has to undo both, however the video ends.
                Clock::SetScale(0);
                city->stopPanel->SetActive(true);
                ads->ShowAdsReward();
                if (watch == Watch::Skip) {
                    // A second in, the player closes the card himself, well before the reward is
                    // due.
                    RunSeconds(1);
                    ads->card->Skip();
                }
                RunSeconds(AdvertCard::kRewardedSeconds + 0.5f);

                const bool paid = watch == Watch::ToTheEnd;
                EXPECT_EQ(Clock::Scale(), 1);
                EXPECT_FALSE(city->stopPanel->IsActiveSelf());
                EXPECT_FALSE(profile->freeMoney);
                EXPECT_EQ(profile->money, money + (free && paid ? kFreeMoney : 0));
                // The doubling is merely noted here and no money moves; the flag is set only for a
                // video watched to its end.
                EXPECT_EQ(profile->doubleMoney, !free && paid);
            }
        }
    }
    // One full viewing on each of three networks for each use; skipped and failed videos must not
    // be reported.
    EXPECT_EQ(analytics.Count("free_money_game"), 3);
    EXPECT_EQ(analytics.Count("double_money"), 3);
    EXPECT_EQ(log.Take("The ad failed to be shown."), 2) << "network A fails once for each use";
}

TEST_F(AdsTest, AVideoAskedForFromThePausedMenuLeavesTheGamePaused) {
    Start({Network::Zones});
    // The second flag marks a request from the menu, where the game was already paused. The reward
    // is paid as usual, but time must stay stopped.
    profile->freeMoney = profile->freeMoneyFromMenu = true;
    Clock::SetScale(0);
    ads->ShowAdsReward();
    RunSeconds(AdvertCard::kRewardedSeconds + 0.5f);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(profile->money, kFreeMoney);
    EXPECT_FALSE(profile->freeMoneyFromMenu);
}

TEST_F(AdsTest, AnAdvertThatExpiresUnseenLeavesThePauseAlone) {
    Start({Network::Zones});
    ASSERT_TRUE(ads->_adReward);
    Clock::SetScale(0);
    RunSeconds(LocalAds::kStaleSeconds + 1);
    // The end of a shown advert sets the scale back to 1. An advert that merely goes stale was
    // never on screen, so it must not do the same.
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(ads->CheckVideo()) << "a fresh one is loaded in its place";
}

TEST_F(AdsTest, OfflineNothingLoadsAndLoadedAdvertsGo) {
    Start({Network::Placements, Network::Zones, Network::Caches});
    ASSERT_TRUE(ads->CheckVideo());
    // Losing the connection takes away videos that were ready, so the request below has nothing to
    // show.
    AdNetworks::SetReachable(false);
    RunSeconds(1);
    EXPECT_FALSE(ads->CheckVideo());
    ads->ShowAdsReward();
    EXPECT_FALSE(CardUp());
}

TEST_F(AdsTest, ASecondServiceRemovesItself) {
    Start({Network::Caches});
    // A service starts at A, so a turn at C would reveal it if the second one had reset or
    // replaced the first.
    ads->curAdsId = Ads::NetworkC;
    Object::Create("Later").Add<AdsManager>();
    RunFrames();
    EXPECT_EQ(AdsManager::Instance, ads);
    EXPECT_EQ(FindAllByType<AdsManager>().size(), 1u);
    EXPECT_EQ(ads->curAdsId, Ads::NetworkC);
}

TEST_F(AdsTest, TheStopPanelGivesTimeBackAfterSixSecondsOrAtOnceOffline) {
    Object& panel = Object::Create("Stop panel");
    panel.SetActive(false);
    panel.Add<StopPanelDis>();
    for (const bool online : {true, false}) {
        const LoopbackServer server;
        Application::Configure({.probeAddress = online ? server.Address() : ""});
        Clock::SetScale(0);
        // The panel begins its count each time it becomes active, so one panel serves both passes.
        // The count goes on although the clock's scale is 0; otherwise it could never give time
        // back.
        panel.SetActive(true);
        RunSeconds(0.5f);
        // After half a second the panel is still up when online, but offline it has already closed
        // itself.
        EXPECT_EQ(panel.IsActiveSelf(), online);
        RunSeconds(StopPanelDis::kLongestSeconds);
        EXPECT_FALSE(panel.IsActiveSelf());
        EXPECT_EQ(Clock::Scale(), 1);
    }
    Application::Configure({});
}

TEST_F(AdsTest, PeriodicAdvertsCountPlayAndStopAtTheirLimitInTheCity) {
    Build([](Object& root) { root.Add<RepeatMissionManager>(); });
    Start({Network::Caches});
    // Without a cooldown, the timer alone decides when an advert is due.
    ads->delayBetweenAds = 0;
    auto& timer = Object::Create("Timer").Add<AdsPeriodically>();
    timer.showImmediate = true;
    timer.timeToShowAds = 120;
    timer.loc = Location::Garage;
    timer.limited = true;
    timer.numberOfLimit = 2;
    // The immediate advert comes about five seconds after the start: not by 4.9, but by 5.1.
    RunSeconds(4.9f);
    EXPECT_EQ(timer.curNumber, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(timer.curNumber, 1);

    Clock::SetScale(0);
    RunSeconds(200);
    EXPECT_EQ(timer.curNumber, 1) << "while paused";
    Clock::SetScale(1);
    // The next one is due 120 seconds of play after the first. 110 are not enough, ten more are,
    // and the 200 seconds spent paused do not count.
    RunSeconds(110);
    EXPECT_EQ(timer.curNumber, 1);
    RunSeconds(10);
    EXPECT_EQ(timer.curNumber, 2);
    // Time enough for four more adverts, were there no limit.
    RunSeconds(500);
    EXPECT_EQ(timer.curNumber, 2) << "past the limit";

    // A request shows an advert once the check has answered.
    ads->adsInGarage = true;
    // Lifting the limit sets the same timer going again, and one more period brings the next
    // request.
    timer.limited = false;
    RunSeconds(120);
    EXPECT_TRUE(CardUpSoon());
}

TEST_F(AdsTest, TheAmazonSwitcherShowsWhatBelongsToTheMarket) {
    for (const Market market : {Market::GooglePlay, Market::Amazon}) {
        ads->market = market;
        for (const bool isAmazon : {false, true}) {
            auto& switcher = Object::Create("Offer").Add<AmazonSwitcher>();
            switcher.isAmazon = isAmazon;
            RunFrames();
            // An offer stays active when its flag agrees with the market. On Google Play, one with
            // isAmazon false stays, since false == false, and one with isAmazon true is switched
            // off.
            EXPECT_EQ(switcher.Owner().IsActiveSelf(), isAmazon == (market == Market::Amazon));
        }
    }
}

}  // namespace
