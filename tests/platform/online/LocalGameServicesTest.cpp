/*
 * Drives the local client through sign-in, reports and screen requests in simulated time, with its
 * records on disk in a temporary folder. The fixture makes each new client the one that
 * GameServices uses, so running frames carries a pending sign-in to its end. Answers come through
 * callbacks, which the helpers turn into optional values. Restarting puts a fresh client on the
 * same folder, which shows that what is read back came from the file and not from memory.
 */
#include <fstream>

#include "platform/online/LocalGameServices.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

/// A local client that the world polls, on a folder of the test's.
class LocalServices : public WorldTest {
protected:
    LocalServices() { Restart(); }

    void Restart(const std::filesystem::path& where = {}) {
        client = std::make_shared<LocalGameServices>(where.empty() ? folder.Path() : where);
        GameServices::SetClient(client);
    }

    /// Signs in and waits for the answer, which it returns.
    std::optional<bool> SignIn() {
        // Stays empty if no answer comes in time, which is not the same as a refusal, `false`.
        std::optional<bool> answer;
        client->SignIn([&](bool success) { answer = success; });
        RunSeconds(LocalGameServices::kSignInSeconds + 0.1f);
        return answer;
    }

    /// The answer of one report.
    template <class Report>
    std::optional<bool> Outcome(Report report) {
        // No frame runs before the return, so a value here also shows that the report answered at
        // once.
        std::optional<bool> answer;
        report([&](bool success) { answer = success; });
        return answer;
    }

    // Declared before `client`, so the folder outlasts the fixture's own pointer to the client.
    TemporaryFolder folder;
    std::shared_ptr<LocalGameServices> client;
};

TEST_F(LocalServices, SignsInAfterAMomentAndDropsWhatCameBefore) {
    std::optional<bool> answer;
    client->SignIn([&](bool success) { answer = success; });
    EXPECT_TRUE(client->IsSigningIn());
    // Too early: refused at once, and the zero progress after the sign-in shows that it was not
    // kept for later either.
    EXPECT_EQ(Outcome([&](auto done) { client->ReportProgress("first", 100, done); }), false);
    RunFrames(5);
    EXPECT_FALSE(answer.has_value());
    RunSeconds(LocalGameServices::kSignInSeconds);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(client->IsSignedIn());
    EXPECT_EQ(client->Progress("first"), 0);

    client->SignOut();
    EXPECT_EQ(Outcome([&](auto done) { client->ReportScore("board", 3, done); }), false);
    EXPECT_EQ(client->BestScore("board"), std::nullopt);
}

TEST_F(LocalServices, KeepsTheBestOfEachAcrossRuns) {
    ASSERT_EQ(SignIn(), true);
    // The best score is neither first nor last, so keeping the latest would give 7 and keeping the
    // first 5.
    for (const std::int64_t score : {5, 12, 7})
        EXPECT_EQ(Outcome([&](auto done) { client->ReportScore("ruthless", score, done); }), true);
    // 20 must not lower the 40 before it, and 250 is cut to 100. The missing callback must do no
    // harm.
    for (const double progress : {40.0, 20.0, 250.0})
        client->ReportProgress("no_police", progress, nullptr);
    client->ReportProgress("taxi", 12.5, nullptr);
    // The two steps do not add to the percentage, which is read back as 12.5 and not 14.5.
    client->IncrementAchievement("taxi", 2, nullptr);

    Restart();
    EXPECT_EQ(client->BestScore("ruthless"), std::nullopt) << "Shown before the sign-in";
    ASSERT_EQ(SignIn(), true);
    EXPECT_EQ(client->BestScore("ruthless"), 12);
    EXPECT_EQ(client->Progress("no_police"), 100);
    EXPECT_EQ(client->Progress("taxi"), 12.5);
    std::vector<Score> scores;
    client->LoadScores("ruthless", [&](std::vector<Score> loaded) { scores = std::move(loaded); });
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].player, "You");
    EXPECT_EQ(scores[0].value, 12);
}

TEST_F(LocalServices, RefusesNamesThatWouldBreakItsFile) {
    ASSERT_EQ(SignIn(), true);
    // The file holds one record a line with its fields parted by spaces. A space would split a
    // name, and the line break in the third would smuggle in a score of 999 for "ruthless".
    for (const std::string& name :
         {std::string{}, std::string{"two words"}, std::string{"a\nscore ruthless 999"},
          std::string(LocalGameServices::kLongestName + 1, 'a'), std::string{"../up"}}) {
        EXPECT_EQ(Outcome([&](auto done) { client->ReportScore(name, 999, done); }), false) << name;
        EXPECT_EQ(Outcome([&](auto done) { client->ReportProgress(name, 100, done); }), false);
    }
    EXPECT_EQ(client->BestScore("ruthless"), std::nullopt);
    // A NaN fails every comparison, so a plain range check can let it by.
    EXPECT_EQ(Outcome([&](auto done) { client->ReportProgress("x", std::nan(""), done); }), false);
}

TEST_F(LocalServices, ReadsWhatItCanOfADamagedFile) {
    // The stream is a temporary and closes with this statement, so the file is complete before the
    // sign-in. The client already exists, so it must read the file later than its construction.
    std::ofstream{folder.Path() / "game-services.txt"}
        << "score good 42\nscore bad many\nachievement half 50 0\nachievement\nrubbish\n";
    ASSERT_EQ(SignIn(), true);
    EXPECT_EQ(client->BestScore("good"), 42);
    EXPECT_EQ(client->BestScore("bad"), std::nullopt);
    EXPECT_EQ(client->Progress("half"), 50);
}

TEST_F(LocalServices, WithoutAFolderNobodySignsIn) {
    Restart(folder.Path() / "file");
    std::ofstream{folder.Path() / "file"} << "not a folder";
    EXPECT_EQ(SignIn(), false);
    EXPECT_FALSE(client->IsSignedIn());
}

TEST_F(LocalServices, ShowsItsScreensOnlyToAPlayerWhoIsIn) {
    std::vector<ServicesScreen> shown;
    const Tracked listener;
    GameServices::ScreenRequests().Add(
        listener, [&](ServicesScreen screen, const std::string&) { shown.push_back(screen); });
    client->Show(ServicesScreen::Achievements, {});
    EXPECT_TRUE(shown.empty());

    client->SignIn(nullptr);
    // Asked for during the sign-in, a screen waits for its end; the one asked for before the
    // sign-in began is dropped.
    client->Show(ServicesScreen::Leaderboards, {});
    EXPECT_TRUE(shown.empty()) << "Shown before the player was in";
    RunSeconds(LocalGameServices::kSignInSeconds + 0.1f);
    EXPECT_THAT(shown, testing::ElementsAre(ServicesScreen::Leaderboards));
    client->Show(ServicesScreen::Achievements, {});
    EXPECT_THAT(shown,
                testing::ElementsAre(ServicesScreen::Leaderboards, ServicesScreen::Achievements));
}

}  // namespace
}  // namespace platform
