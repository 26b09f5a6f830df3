/*
 * Runs a platforming mission from StartMission to its reward, and checks that a request without a
 * matching record leaves the runner idle. The fixture gives the runner one course record with its
 * start, end and car places and a recipe for its objects. The test then raises the counter in
 * place of reaching the goal, and lets frames pass while the runner moves the hero, pays and
 * saves.
 */
#include "game/HubTest.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "support/AnalyticsWatch.h"

namespace Corvane {
namespace {

constexpr int kCourse = 3;
constexpr int kReward = 500;

/// A city with one platforming course, whose goal the test reaches by raising the counter.
class MissionFlowTest : public HubTest {
protected:
    MissionFlowTest() {
        Build([this](Object& root) {
            runner = root.AddChild("Missions").Add<RepeatMissionManager>();
            Missions::Platforming& course = runner->missions_Platforming.emplace_back();
            course.ID = kCourse;
            course.money = kReward;
            course.player_pos = root.AddChild("Start", Vec3{100, 0, 0});
            course.end_player_pos = root.AddChild("End", Vec3{0, 0, 100});
            course.end_car_pos = root.AddChild("Car", Vec3{0, 0, 110});
            course.cubeMap = {"Course", [](Object& course) { course.AddChild("Goal"); }};
        });
        // Comes after Build, so the runner and its course exist when the profile is initialised.
        profile->Init(true, false);
        RunFrames(2);
    }

    Vec3 Hero() const { return hero->Owner().Position(); }

    Ref<RepeatMissionManager> runner;
    AnalyticsWatch analytics;
};

TEST_F(MissionFlowTest, AMissionWithoutARecordChangesNothing) {
    runner->StartMission(RepeatMissions::Platforming, kCourse + 1);
    // The ID exists, but only among the platforming courses: records are looked up by kind as
    // well.
    runner->StartMission(RepeatMissions::Jetpack, kCourse);
    // Both refused starts are logged, one line for each.
    EXPECT_EQ(log.Take("There is no mission"), 2);
    EXPECT_FALSE(runner->missionOn);
    EXPECT_EQ(runner->currentMission.repeatMission, RepeatMissions::None);
}

TEST_F(MissionFlowTest, AWonCoursePaysSavesAndPutsThePlayerAtItsEnd) {
    profile->noAD = true;
    runner->StartMission(RepeatMissions::Platforming, kCourse);
    EXPECT_TRUE(runner->missionOn);
    EXPECT_EQ(analytics.Count("mis_Platforming_start"), 1);
    RunSeconds(3);
    EXPECT_THAT(Hero(), IsNear(Vec3{100, 0, 0}, 0.01f));
    EXPECT_EQ(Message(), "Get to the end!");
    // The one object is what the course's recipe built.
    ASSERT_EQ(runner->missionObjects.size(), 1u);
    EXPECT_TRUE(runner->second);

    // One point is enough to win this course.
    runner->counter = 1;
    RunSeconds(1);
    EXPECT_EQ(analytics.Count("mis_Platforming_end"), 1);
    EXPECT_EQ(Clock::Scale(), 0) << "the success holds the game";
    // Its waits run on real time, which the test's frames advance too.
    RunSeconds(8);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_FALSE(runner->missionOn);
    EXPECT_FALSE(runner->second);
    EXPECT_TRUE(runner->missionObjects.empty());
    EXPECT_THAT(Hero(), IsNear(Vec3{0, 0, 100}, 0.01f));
    // 500 doubled is 1000, and the saved sum must agree with the one in memory.
    EXPECT_EQ(profile->money, 2 * kReward) << "doubled for a player without adverts";
    EXPECT_EQ(save::kMoney.Get(), 2 * kReward);
}

}  // namespace
}  // namespace Corvane
