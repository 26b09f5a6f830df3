/*
 * Checks when the rating prompt may appear and when the store page opens. Each test wakes a fresh
 * prompt through Enter once the calendar, the adverts object and the stored values it should see
 * are in place, because the prompt settles on waking whether it has already asked. AskShows then
 * requests the panel and runs frames while a loopback server answers the connectivity check. The
 * calendar source and the application settings are global, so the fixture's destructor resets
 * them.
 */
#include "game/menus/Utils.h"
#include "game/profile/SaveKeys.h"
#include "platform/core/Calendar.h"
#include "platform/host/Application.h"
#include "platform/store/Prefs.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RateGameTimer.h"
#include "support/LoopbackServer.h"
#include "support/WallClock.h"
#include "support/WorldTest.h"

namespace {

using namespace Corvane;
using namespace std::chrono;

constexpr float kWaitSeconds = 60;

class RateGameTimerTest : public WorldTest {
protected:
    RateGameTimerTest() { SetToday(2027y / February / 14); }
    ~RateGameTimerTest() override {
        Calendar::SetSource({});
        Application::Configure({});
    }

    static void SetToday(Calendar::Date date) {
        Calendar::SetSource([date] { return Calendar::Time{local_days{date}}; });
    }

    /// The city's prompt, as a load of the city makes it.
    RateGameTimer& Enter() {
        // The earlier prompt goes first, so that two never run side by side.
        if (prompt) prompt->Owner().DestroyNow();
        RateGameTimer* made = nullptr;
        Build([&](Object& root) {
            made = &root.Add<RateGameTimer>();
            // Set while the tree is still dormant, so that the prompt wakes with its wait and its
            // panel in place.
            made->timer = kWaitSeconds;
            made->ratePause = root.AddChild("Rate panel");
            made->ratePause->SetActive(false);
        });
        prompt = *made;
        return *made;
    }

    void Online(bool online) {
        Application::Configure({.probeAddress = online ? server.Address() : ""});
    }

    /// A good moment, and as long as the connectivity check may take on this machine's clock.
    bool AskShows() {
        prompt->StartRatePanel();
        // A refusal costs the full second, since only an active panel ends the wait early.
        return RunFramesUntilOnTheWallClock([this] { RunFrames(); },
                                            [this] { return prompt->ratePause->IsActive(); }, 1s);
    }

    LoopbackServer server;
    Ref<RateGameTimer> prompt;
};

TEST_F(RateGameTimerTest, WaitsItsTimeThenShowsOnceADayWhenOnline) {
    Online(true);
    Enter();
    // Game time stands still from here, yet the two halves of 30 seconds must still add up to the
    // whole wait.
    Clock::SetScale(0);
    RunSeconds(kWaitSeconds / 2);
    EXPECT_FALSE(AskShows()) << "Before its time";
    RunSeconds(kWaitSeconds / 2);
    EXPECT_TRUE(prompt->rateTime) << "Real time counts, paused or not";

    Online(false);
    EXPECT_FALSE(AskShows());
    EXPECT_EQ(save::kRatePromptDay.Get(), "");
    Online(true);
    EXPECT_TRUE(AskShows()) << "The next good moment after the connection came back";
    // 14 February is day 31 + 14 = 45 of the year.
    EXPECT_EQ(save::kRatePromptDay.Get(), "45");

    // Hidden by hand, so that an active panel can only come from a second showing.
    prompt->ratePause->SetActive(false);
    EXPECT_FALSE(AskShows()) << "Twice in one visit";
    for (const Calendar::Date day : {2027y / February / 14, 2028y / February / 14}) {
        SetToday(day);
        EXPECT_TRUE(Enter().already) << "Only the day of the year is compared";
    }
    // This is day 46, which no longer matches the stored 45.
    SetToday(2028y / February / 15);
    Enter();
    RunSeconds(kWaitSeconds + 0.5f);
    EXPECT_TRUE(AskShows());
}

TEST_F(RateGameTimerTest, AsksOnlyOnTheMarketWithAStoreToRateIn) {
    struct Case {
        std::optional<Market> market;
        /// The stored "Rate".
        int rated;
        bool asks;
    };
    for (const Case& c : {Case{std::nullopt, 0, true}, Case{Market::GooglePlay, 0, true},
                          Case{Market::Amazon, 0, false}, Case{Market::AppStore, 0, false},
                          Case{Market::GooglePlay, 1, false}, Case{Market::GooglePlay, 2, true}}) {
        // Written as a plain integer so that 2 can be tried too. Of the values 0, 1 and 2, only 1
        // stops the prompt.
        Prefs::SetInt(save::kRated.name, c.rated);
        Ref<Object> ads;
        if (c.market) {
            ads = Object::Create("Adverts");
            ads->Add<AdsManager>().market = *c.market;
        }
        EXPECT_EQ(!Enter().already, c.asks) << c.rated;
        // Removed at once, so that the next case finds no advert service but its own.
        if (ads) ads->DestroyNow();
    }
}

TEST_F(RateGameTimerTest, TheStorePageOpensOnlyWithTheStoreMarket) {
    std::vector<std::string> opened;
    Application::Configure({.identifier = "org.test.game",
                            .browser = [&](const std::string& page) { opened.push_back(page); }});
    Utils& utils = Object::Create("Panel").Add<Utils>();
    utils.storeAddress = "https://store.test/app?id=";
    utils.RateGame();
    EXPECT_FALSE(save::kRated.Get()) << "Without an advert service";

    AdsManager& ads = Object::Create("Adverts").Add<AdsManager>();
    ads.market = Market::Amazon;
    utils.RateGame();
    ads.market = Market::GooglePlay;
    utils.RateGame();
    EXPECT_TRUE(save::kRated.Get());
    // Three calls give one page, so neither the call without a service nor the one on the other
    // market opened anything.
    EXPECT_THAT(opened, testing::ElementsAre("https://store.test/app?id=org.test.game"));
}

}  // namespace
