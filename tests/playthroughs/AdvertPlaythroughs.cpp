#include "content/city/Places.h"
#include "content/scenes/Scenes.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/online/AdNetworks.h"
#include "playthroughs/Playthrough.h"
#include "services/ads/AdsManager.h"
#include "support/LoopbackServer.h"
#include "support/WallClock.h"

namespace {

using namespace Corvane;
using Network = AdNetworks::Network;
namespace places = content::places;

constexpr float kLoadingSeconds = 30;
constexpr int kFreeMoney = 200;
constexpr int kCourseReward = 700;
/// The course's place in the mission queue.
constexpr int kCourseInQueue = 1;

using RunUntilFn = std::function<bool(const std::function<bool()>&, float)>;

/// The networks load only once the connectivity check has answered. On a busy machine the answer
/// and the frames after it can take many seconds; the wait ends as soon as the video is ready.
bool VideoReadySoon(const std::function<void()>& runFrame) {
    return RunFramesUntilOnTheWallClock(
        runFrame, [] { return AdsManager::Instance->CheckVideo(); }, std::chrono::seconds{60});
}

/// From the splash screen to the main menu, accepting adverts on the first launch, as a player
/// who has seen the intro and taken today's gift.
void ReachMenu(Hands& hands, const RunUntilFn& runUntil) {
    save::kFirstPlay.Set(true);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    save::kMissionQueue.Set(kCourseInQueue);
    content::StartGame();
    runUntil([] { return OnScreen("Your privacy") || OnScreen("继续"); }, kLoadingSeconds);
    if (OnScreen("Your privacy")) hands.TapText("Accept");
    ASSERT_TRUE(runUntil([] { return OnScreen("继续"); }, kLoadingSeconds));
}

void ReachCity(Hands& hands, const RunUntilFn& runUntil) {
    hands.Press(Key::Enter);
    ASSERT_TRUE(
        runUntil([] { return GameManager::instance && FindOnScreen("On foot"); }, kLoadingSeconds));
}

/// The purse's plus, which opens the offer.
void AskForFreeMoney(Hands& hands, const RunUntilFn& runUntil) {
    hands.Tap(*FindOnScreen("Free money"));
    ASSERT_TRUE(
        runUntil([] { return OnScreen("Watch") || OnScreen("No video. Try again later."); }, 5));
}

/// Free money in the main menu and in the city, and a doubled reward, on each network in turn.
TEST_F(Playthrough, RewardedVideo) {
    const RunUntilFn runUntil = [this](const auto& done, float seconds) {
        return RunUntil(done, seconds);
    };
    const LoopbackServer server;
    options.probeAddress = server.Address();
    for (const Network network : {Network::Placements, Network::Zones, Network::Caches}) {
        SCOPED_TRACE(testing::Message() << "network " << static_cast<int>(network));
        Relaunch();
        for (const Network other : {Network::Placements, Network::Zones, Network::Caches}) {
            if (other != network) AdNetworks::Local(other).SetTrouble(AdTrouble::Unready);
        }
        ReachMenu(hands, runUntil);
        ASSERT_TRUE(VideoReadySoon([this] { RunFrames(); }));

        const int stored = save::kMoney.Get();
        AskForFreeMoney(hands, runUntil);
        hands.TapText("Watch");
        RunSeconds(0.5f);
        Photograph(fmt::format("advert-menu-{}", static_cast<int>(network)));
        EXPECT_TRUE(FindOnScreen("Advert")) << "no card";
        EXPECT_TRUE(RunUntil([&] { return save::kMoney.Get() == stored + kFreeMoney; }, 6));
        EXPECT_TRUE(OnScreen(std::to_string(stored + kFreeMoney)));
        EXPECT_FALSE(FindOnScreen("Advert"));

        ReachCity(hands, runUntil);
        ASSERT_TRUE(VideoReadySoon([this] { RunFrames(); }));
        const int before = Money();
        AskForFreeMoney(hands, runUntil);
        hands.TapText("Watch");
        EXPECT_TRUE(RunUntil([&] { return Money() == before + kFreeMoney; }, 6));
        RunSeconds(0.5f);
        EXPECT_EQ(Clock::Scale(), 1) << "the game stands still after the video";
        EXPECT_FALSE(PlayerManager::inst->freeMoney);

        ASSERT_TRUE(VideoReadySoon([this] { RunFrames(); }));
        const int beforeMission = Money();
        EXPECT_EQ(TakeMission(places::kCourseStart), 3);
        ASSERT_NO_FATAL_FAILURE(CrossTheCourse());
        ASSERT_TRUE(RunUntil([] { return OnScreen("Double reward"); }, 10));
        hands.TapText("Watch");
        EXPECT_TRUE(RunUntil([&] { return Money() == beforeMission + 2 * kCourseReward; }, 15));
        EXPECT_TRUE(RunUntil([] { return Clock::Scale() == 1; }, 5)) << "frozen after doubling";
        EXPECT_FALSE(RepeatMissionManager::inst->missionOn);
    }
}

/// Without a connection no advert loads, nothing waits for one and the game never stands still.
TEST_F(Playthrough, Offline) {
    const RunUntilFn runUntil = [this](const auto& done, float seconds) {
        return RunUntil(done, seconds);
    };
    ReachMenu(hands, runUntil);
    AskForFreeMoney(hands, runUntil);
    EXPECT_TRUE(OnScreen("No video. Try again later."));
    EXPECT_FALSE(OnScreen("Watch"));
    hands.Press(Key::Escape);
    RunSeconds(0.5f);

    ReachCity(hands, runUntil);
    AskForFreeMoney(hands, runUntil);
    EXPECT_TRUE(OnScreen("No video. Try again later."));
    hands.TapText("Close");
    RunSeconds(0.5f);
    EXPECT_EQ(Clock::Scale(), 1);

    const int before = Money();
    EXPECT_EQ(TakeMission(places::kCourseStart), 3);
    ASSERT_NO_FATAL_FAILURE(CrossTheCourse());
    EXPECT_TRUE(RunUntil([&] { return Money() == before + kCourseReward; }, 10))
        << "the reward waits for something";
    EXPECT_FALSE(OnScreen("Double reward"));
    EXPECT_TRUE(RunUntil([] { return Clock::Scale() == 1; }, 5));
    EXPECT_FALSE(FindOnScreen("Advert"));
}

}  // namespace
