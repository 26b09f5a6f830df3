#include "character/body/StatesManager.h"
#include "content/city/Places.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "playthroughs/Playthrough.h"

namespace {

using namespace Corvane;
namespace places = content::places;

/// The rings come third in the queue.
constexpr int kRingsInQueue = 2;

// The clock runs out over the beach, and the player gives up from the death panel: he lands in the
// city on foot, with no jetpack of the mission's on his back and the button to take one off back.
TEST_F(Playthrough, GivingUpTheRingsTakesTheMissionJetpackOff) {
    save::kMissionQueue.Set(kRingsInQueue);
    EnterCity();
    EXPECT_EQ(TakeMission(places::kRingsStart), 3);
    RepeatMissionManager& runner = *RepeatMissionManager::inst;
    ASSERT_EQ(Hero().curState, CharState::jetpack);
    EXPECT_FALSE(GameManager::instance->outJet->IsActiveSelf());

    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindOnScreen("Give up")); },
                         runner.missions_Jetpack.front().startTime + 6))
        << "the clock never ran out";
    hands.Click(*FindOnScreen("Give up"));
    ASSERT_TRUE(RunUntil([&] { return !runner.missionOn && Clock::Scale() == 1; }, 10));
    RunSeconds(3);
    EXPECT_NE(Hero().curState, CharState::jetpack);
    EXPECT_FALSE(GameManager::jetpack);
    EXPECT_TRUE(GameManager::instance->outJet->IsActiveSelf());
    EXPECT_FALSE(runner.timerOnDeath);
    for (const Ref<Object>& ring : runner.missions_Jetpack.front().points)
        EXPECT_FALSE(ring->IsActiveSelf());
}

}  // namespace
