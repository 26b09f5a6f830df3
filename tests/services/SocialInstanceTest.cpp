/*
 * Checks the game services component over a client that keeps its data in a temporary folder. The
 * advert service starts it through Init, and only on one market; signing in then takes some game
 * time, so tests run frames before they look at the client. Reports and screens are judged by what
 * reaches the client or the screen request event. The last test drives the same calls through the
 * helper, which depends on the shared Instance.
 */
#include "game/profile/SaveKeys.h"
#include "platform/online/LocalGameServices.h"
#include "services/ads/AdsManager.h"
#include "services/social/GameServiceIds.h"
#include "services/social/SocialHelper.h"
#include "services/social/SocialInstance.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace {

constexpr std::string_view kBoard = GameServiceIds::leaderboard_total_mileage;
constexpr std::string_view kAward = GameServiceIds::achievement_no_police;

/// The advert service's object with game services on it, over a local client.
class SocialInstanceTest : public WorldTest {
protected:
    SocialInstanceTest() {
        GameServices::SetClient(client);
        Object& services = Object::Create("Adverts");
        ads = services.Add<AdsManager>();
        social = services.Add<SocialInstance>();
    }

    // The extra tenth of a second lets the sign-in finish before the caller goes on. Whether one
    // starts at all depends on the market set in `ads`.
    void SignIn() {
        ads->Init(true);
        RunSeconds(LocalGameServices::kSignInSeconds + 0.1f);
    }

    /// Into `shown`.
    void WatchScreens() {
        // Requests made before this call are not recorded, so subscribe before showing a screen.
        GameServices::ScreenRequests().Add(
            *social,
            [this](ServicesScreen screen, const std::string&) { shown.push_back(screen); });
    }

    // Declared before the client, which is built from its path; members are also destroyed in
    // reverse, so the folder goes after the fixture's hold on the client.
    TemporaryFolder folder;
    std::shared_ptr<LocalGameServices> client = std::make_shared<LocalGameServices>(folder.Path());
    Ref<AdsManager> ads;
    Ref<SocialInstance> social;
    std::vector<ServicesScreen> shown;
};

TEST_F(SocialInstanceTest, OnlyTheStoreMarketSignsIn) {
    for (const Market market : {Market::Amazon, Market::AppStore}) {
        ads->market = market;
        ads->Init(true);
        RunSeconds(1);
        // The component has existed since the constructor, so creating it is not enough to set
        // Instance.
        EXPECT_FALSE(SocialInstance::Instance);
        EXPECT_FALSE(client->IsSignedIn());
    }
    std::vector<bool> results;
    SocialInstance::onAuthResult.Add(*social, [&](bool success) { results.push_back(success); });
    ads->market = Market::GooglePlay;
    SignIn();
    EXPECT_EQ(SocialInstance::Instance, social);
    EXPECT_TRUE(client->IsSignedIn());
    // Exactly one result: the two other markets reported nothing, not even a failure.
    EXPECT_THAT(results, testing::ElementsAre(true));
    EXPECT_EQ(log.Take("Sign-in of the local player - result:true"), 1);
}

TEST_F(SocialInstanceTest, ReportsOnlyToASignedInPlayerAndCutsSecondsTowardsZero) {
    social->Init();
    // Init has only started the sign-in here, as no frame has run yet.
    social->UnlockAchievement(kAward);
    social->ReportScore(kBoard, 5.0f);
    RunSeconds(LocalGameServices::kSignInSeconds + 0.1f);
    EXPECT_EQ(client->Progress(kAward), 0) << "Dropped, not kept for later";
    EXPECT_EQ(client->BestScore(kBoard), std::nullopt);

    // Rounding down would give -1; cutting towards zero gives 0. Likewise 12.9 below gives 12 and
    // not 13.
    social->ReportScore(kBoard, -0.5f);
    EXPECT_EQ(client->BestScore(kBoard), 0);
    social->ReportScore(kBoard, 12.9f);
    EXPECT_EQ(client->BestScore(kBoard), 12);
    social->UnlockAchievement(kAward);
    EXPECT_EQ(client->Progress(kAward), 100);
    EXPECT_EQ(log.Take("Report score 12 of leaderboard board.total_mileage - result:true"), 1);
    // The two messages are spaced differently after "result:", and Take matches the text exactly.
    EXPECT_EQ(log.Take("Unlock achievement achievement.no_police - result: true"), 1);

    social->SignOut();
    social->ReportScore(kBoard, std::int64_t{40});
    // With nobody signed in the client gives no score at all, not even the earlier 12.
    EXPECT_FALSE(client->BestScore(kBoard).has_value());
}

TEST_F(SocialInstanceTest, AScreenSignsInFirstUnlessItMayNot) {
    WatchScreens();
    // Set before Init, which would otherwise begin the sign-in itself.
    social->autoConnect = false;
    social->Init();
    social->ShowAchievements();
    RunSeconds(1);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(client->IsSignedIn());

    social->autoConnect = true;
    social->ShowLeaderboards();
    RunSeconds(1);
    // The achievements asked for while signed out were dropped, so only this later request comes
    // through.
    EXPECT_THAT(shown, testing::ElementsAre(ServicesScreen::Leaderboards));
    // Already signed in, so the request goes out within the call and needs no frames.
    social->ShowAchievements();
    EXPECT_THAT(shown,
                testing::ElementsAre(ServicesScreen::Leaderboards, ServicesScreen::Achievements));
}

TEST_F(SocialInstanceTest, TheHelperPassesEachCallOnWhileThereIsAnInstance) {
    SocialHelper& helper = Object::Create("Button").Add<SocialHelper>();
    helper.Connect();
    RunSeconds(1);
    EXPECT_FALSE(client->IsSignedIn()) << "Before the sign-in started";

    SignIn();
    WatchScreens();
    helper.ReportScore(kBoard, std::int64_t{7});
    helper.ReportProgress(GameServiceIds::achievement_taxi_driver, 30);
    helper.UnlockAchievement(kAward);
    helper.ShowAchievements();
    std::vector<Score> scores;
    // The scores arrive during the call; no frame runs before they are checked.
    helper.LoadScores(kBoard, [&](std::vector<Score> loaded) { scores = std::move(loaded); });
    EXPECT_EQ(client->BestScore(kBoard), 7);
    EXPECT_EQ(client->Progress(GameServiceIds::achievement_taxi_driver), 30);
    EXPECT_EQ(client->Progress(kAward), 100);
    EXPECT_THAT(shown, testing::ElementsAre(ServicesScreen::Achievements));
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 7);

    helper.SignOut();
    EXPECT_FALSE(client->IsSignedIn());
    // Signed out first, so a sign-in after this could only come from the helper reaching the
    // destroyed component.
    social->Owner().DestroyNow();
    helper.Connect();
    RunSeconds(1);
    EXPECT_FALSE(client->IsSignedIn()) << "A destroyed instance counts as absent";
}

}  // namespace
