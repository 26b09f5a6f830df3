/*
 * Checks the smaller rules around missions one by one: the jetpack clock, clean-up, the guiding
 * arrows, the bobbing markers, the battle's borders, protected cars and diamonds. The hub tests
 * share a runner and read the player's death from the profile's coroutine, while the marker test
 * uses a plain world without the hub. Most set fields by hand, run frames and read the result;
 * trigger callbacks are called directly instead of waiting for the physics to report a contact.
 */
#include "game/HubTest.h"
#include "missions/guidance/NavigationArrow.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/zones/MissionZones.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UiRect.h"
#include "population/traffic/AIVehicle.h"

namespace {

using Corvane::BorderManager;
using Corvane::CarSafe;
using Corvane::DiamondMission;
using Corvane::HeliBattleBorder;

using Corvane::RepeatMissionManager;

class MissionRulesTest : public HubTest {
protected:
    MissionRulesTest() {
        Build([this](Object& root) {
            runner = root.AddChild("Missions").Add<RepeatMissionManager>();
            city->outJet = root.AddChild("Take the jetpack off");
        });
        profile->Init(true, false);
        RunFrames(2);
    }

    // Death runs as a coroutine on the profile, so it shows here from the moment it starts, before
    // its consequences are played out.
    bool IsDying() const { return profile->deathIE.IsRunning(); }

    Ref<RepeatMissionManager> runner;
};

TEST_F(MissionRulesTest, TheJetpackClockStandsStillWhileTimeIsFrozenAndKillsOnceItIsOut) {
    runner->timer = 1;
    runner->timerOnDeath = true;
    // Three seconds would use up the clock of one second three times over if it ran on real time.
    Clock::SetScale(0);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(runner->timer, 1);
    EXPECT_FALSE(IsDying());

    Clock::SetScale(1);
    RunSeconds(0.5f);
    EXPECT_NEAR(runner->timer, 0.5f, 0.02f);
    EXPECT_FALSE(IsDying());
    // 0.5 s and 0.6 s make 1.1 s, just past the second on the clock.
    RunSeconds(0.6f);
    EXPECT_TRUE(IsDying());
}

TEST_F(MissionRulesTest, StoppingTheJetpackMissionHidesTheRingsOfEveryRecord) {
    // No record is named as the current one, so the rings of both have to be hidden.
    for (int record = 0; record < 2; ++record) {
        Corvane::Missions::JetpackMis& mission = runner->missions_Jetpack.emplace_back();
        mission.points = {Object::Create("Ring"), Object::Create("Ring")};
    }
    runner->currentMission.repeatMission = Corvane::RepeatMissions::Jetpack;
    runner->timerOnDeath = true;
    // Hidden first, so that it can be seen to come back when the mission stops.
    city->outJet->SetActive(false);

    runner->StopMission();

    EXPECT_TRUE(runner->missionStop);
    EXPECT_FALSE(runner->timerOnDeath);
    EXPECT_TRUE(city->outJet->IsActiveSelf());
    for (const auto& mission : runner->missions_Jetpack) {
        for (const Ref<Object>& ring : mission.points) EXPECT_FALSE(ring->IsActiveSelf());
    }
}

TEST_F(MissionRulesTest, ClearingTheMissionsObjectsTakesAwayWhatIsStillThere) {
    Object& early = Object::Create("Gone early");
    runner->missionObjects = {early, Object::Create("Tank"), Object::Create("Sniper")};
    // Leaves a dead entry at the head of the list, which the clearing must step over to reach the
    // other two.
    early.DestroyNow();
    // A copy, because the runner's own list is emptied and could no longer tell what became of the
    // objects.
    const std::vector<Ref<Object>> placed = runner->missionObjects;
    runner->MisObjsClear();
    // The objects are checked after a frame, which gives their destruction time to take effect.
    RunFrames();
    EXPECT_TRUE(runner->missionObjects.empty());
    for (const Ref<Object>& object : placed) EXPECT_FALSE(object);
}

// Rounded to the nearest metre and then padded: 7.4 becomes 7 and reads 07, while 9.5 goes up to
// 10 and needs no zero.
TEST(GuidanceText, DistancesAreWholeMetresWithTwoDigitsAtLeast) {
    const std::pair<float, std::string_view> cases[] = {
        {0, "00 m"}, {7.4f, "07 m"}, {9.5f, "10 m"}, {123.6f, "124 m"}};
    for (const auto& [metres, text] : cases) {
        EXPECT_EQ(Corvane::NavigationArrow::MetresText(metres), text) << metres;
    }
}

TEST_F(MissionRulesTest, TheArrowThatSuitsTheCameraPointsAtTheTarget) {
    Ref<Corvane::NavigationArrow> guide;
    Build([&](Object& root) {
        Corvane::NavigationArrow& arrow = root.Add<Corvane::NavigationArrow>();
        arrow.arrow = root.AddChild("Walking arrow");
        arrow.arrowQuarn = root.AddChild("Car arrow");
        arrow.meter = root.AddChild("Meter");
        arrow.meter->Add<Text>();
        guide = arrow;
    });
    // Begins with no target, so the arrows seen later come from the second call.
    guide->RotateOnOff(nullptr, false);
    minimap->quarnCam = Object::Create("Car camera");
    Object& target = Object::Create("Drop-off");
    target.SetPosition({0, 0, 30});
    // A static flag, shared by whatever reads the minimap and not reset with the world; the test
    // leaves it false.
    Corvane::Minimap::isQuarn = true;
    guide->RotateOnOff(target, true);
    RunFrames();
    EXPECT_TRUE(guide->arrowQuarn->IsActiveSelf());
    EXPECT_FALSE(guide->arrow->IsActiveSelf());
    // The target lies 30 m straight along z from the origin, so the arrow faces that way and the
    // meter reads 30 m.
    EXPECT_THAT(guide->arrowQuarn->Forward(), IsNear(Vec3{0, 0, 1}, 1e-4f));
    EXPECT_EQ(guide->textMeters->GetText(), "30 m");

    Corvane::Minimap::isQuarn = false;
    // The target stays the same; the change of camera alone swaps the arrows on the next frame.
    RunFrames();
    EXPECT_TRUE(guide->arrow->IsActiveSelf());
    EXPECT_FALSE(guide->arrowQuarn->IsActiveSelf());

    guide->RotateOnOff(nullptr, false);
    EXPECT_FALSE(guide->arrow->IsActiveSelf());
    EXPECT_FALSE(guide->meter->IsActiveSelf());
}

TEST_F(MissionRulesTest, AMarkerArrowBobsOnRealTimeBetweenItsFootAndItsTop) {
    Ref<Corvane::Arrow> bob;
    Ref<UiRect> top;
    Build([&](Object& root) {
        UiRect& corner = UiRect::AddTo(root, "Corner");
        // The top is at 24 and the arrow's foot at 14, which leaves ten units to travel.
        top = UiRect::AddTo(corner.Owner(), "Top").Place(anchor::kBottom, {0, 24}, {40, 40});
        UiRect& arrow =
            UiRect::AddTo(corner.Owner(), "Arrow").Place(anchor::kBottom, {0, 14}, {40, 40});
        bob = arrow.Owner().Add<Corvane::Arrow>();
        bob->upRT = top;
        bob->speed = 5;
    });
    RunFrames();
    // Reads the height afresh at each call, as the arrow moves between calls.
    const auto height = [&] { return bob->rt->AnchoredPosition().y; };
    // A menu stops game time; the arrow goes on.
    Clock::SetScale(0);
    float highest = height();
    float lowest = height();
    int turns = 0;
    // Three seconds' worth of frames, whatever the length of a step.
    for (int frame = 0; frame < RoundToInt(3 / Clock::kStepSeconds); ++frame) {
        // Taken before the frame, so that a change of direction within it can be counted.
        const bool rising = bob->up;
        RunFrames();
        highest = std::max(highest, height());
        lowest = std::min(lowest, height());
        if (bob->up != rising) ++turns;
    }
    Clock::SetScale(1);
    // It may turn a little short of the top, by less than a unit, but must not pass it.
    EXPECT_GT(highest, 23);
    EXPECT_LE(highest, 24);
    EXPECT_GE(lowest, 14);
    EXPECT_GE(turns, 4) << "it goes up and down again and again";

    // Shown again, it starts from its foot, going up.
    bob->up = false;
    bob->Owner().SetActive(false);
    bob->Owner().SetActive(true);
    EXPECT_FLOAT_EQ(height(), 14);
    EXPECT_TRUE(bob->up);

    // With its top less than a unit above it, it turns at every frame.
    top->SetAnchoredPosition({0, 14.5f});
    // The top is now half a unit above the foot, so the arrow is near enough to turn on the way up
    // and on the way down.
    for (int frame = 0; frame < 4; ++frame) {
        const bool rising = bob->up;
        RunFrames();
        EXPECT_NE(bob->up, rising) << frame;
    }
}

TEST_F(MissionRulesTest, AMarkerTurnsAndRidesToAndFroBetweenItsTwoPoints) {
    Ref<Corvane::ArrowRotate> marker;
    Build([&](Object& root) {
        // Turned and moved, as a stop zone is wherever a job puts it.
        Object& bay = root.AddChild("Bay", Vec3{12.3f, 0.4f, -7.1f});
        bay.SetRotation(Euler(0, 37, 0));
        marker = bay.Add<Corvane::ArrowRotate>();
        // Placed a unit below the low point, so that only the marker itself can have put it there
        // after the first frame.
        marker->arrow = bay.AddChild("Sign", kUp * 4.0f);
        marker->start = bay.AddChild("Low", kUp * 5.0f);
        marker->end = bay.AddChild("High", kUp * 5.8f);
        marker->speedRot = 90;
        marker->speedPos = 0.8f;
    });
    RunFrames();
    Object& sign = *marker->arrow;
    EXPECT_THAT(sign.Position(), IsNear(marker->start->Position(), 0.02f)) << "it starts low";
    const Vec3 facing = sign.Forward();
    // 90 degrees a second for half a second gives 45, with 2 degrees allowed for the steps.
    RunSeconds(0.5f);
    EXPECT_NEAR(Angle(facing, sign.Forward()), 45, 2);
    EXPECT_THAT(sign.Up(), IsNear(kUp, 1e-4f)) << "it turns about the bay's up";

    // Each end is reached after 0.8 m at 0.8 m/s, and turns it back.
    for (const auto& [end, heading] : {std::pair{marker->end, true}, {marker->start, false}}) {
        int frames = 0;
        // A leg takes one second, and the limit of 1.2 s leaves room for the steps while keeping a
        // stuck marker from looping on.
        while (marker->change != heading && frames++ < RoundToInt(1.2f / Clock::kStepSeconds))
            RunFrames();
        ASSERT_EQ(marker->change, heading) << "it never reached " << end->Name();
        // Looked at in the very frame of the turn, when the sign must sit on the end and not
        // beyond it.
        EXPECT_THAT(sign.Position(), IsNear(end->Position(), 1e-4f));
    }
}

class MarkerTest : public WorldTest {};

TEST_F(MarkerTest, AMarkerLiftsAndWobblesAndLeavesTheRulesTheirChances) {
    Ref<Corvane::ArrowWiggle> marker;
    Build([&](Object& root) {
        Object& pin = root.AddChild("Pin");
        // Turned about the upright axis only, which leaves the pin's up unchanged and so adds
        // nothing to the tilt measured below.
        pin.SetLocalRotation(Euler(0, 70, 0));
        marker = pin.Add<Corvane::ArrowWiggle>();
    });
    Object& pin = marker->Owner();
    // A copy of the generator's state before the marker has run a frame.
    const RandomGenerator rulesBefore = Random();
    float lowest = 99;
    float highest = -99;
    float mostTilt = 0;
    for (int frame = 0; frame < RoundToInt(12 / Clock::kStepSeconds); ++frame) {
        RunFrames();
        lowest = std::min(lowest, pin.LocalPosition().y);
        highest = std::max(highest, pin.LocalPosition().y);
        mostTilt = std::max(mostTilt, Angle(pin.Up(), kUp));
    }
    // The lift's curve runs from 0 up to 0.3 and back, above 0.73.
    EXPECT_NEAR(lowest, 0.73f, 0.01f);
    // 0.73 and the curve's height of 0.3 make 1.03.
    EXPECT_NEAR(highest, 1.03f, 0.01f);
    EXPECT_GT(mostTilt, 1) << "it wobbles";
    EXPECT_LT(mostTilt, 7) << "a few degrees at most";
    // Copied again because drawing a value changes the generator. If the marker had drawn from the
    // shared one, the two would now be at different places and give different values.
    RandomGenerator rules = rulesBefore;
    EXPECT_EQ(Random().Value(), rules.Value()) << "the marker drew from the rules' generator";
}

// Two borders 50 m to either side of the origin, with a countdown of three seconds between
// crossing out and death.
class BorderTest : public MissionRulesTest {
protected:
    BorderTest() {
        Build([this](Object& root) {
            manager = root.Add<BorderManager>();
            manager->timeBeforeGO = 3;
            left = root.AddChild("Left edge", Vec3{-50, 0, 0}).Add<HeliBattleBorder>();
            left->side = HeliBattleBorder::Side::xLeft;
            right = root.AddChild("Right edge", Vec3{50, 0, 0}).Add<HeliBattleBorder>();
            right->side = HeliBattleBorder::Side::xRight;
        });
        feet = hero->Owner().Add<BoxCollider>();
    }

    void Cross(HeliBattleBorder& border, float x) {
        // The hero is moved before the exit is reported, because the border judges by his position
        // on which side he left.
        hero->Owner().SetPosition({x, 0, 0});
        border.OnTriggerExit(*feet);
    }

    Ref<BorderManager> manager;
    Ref<HeliBattleBorder> left;
    Ref<HeliBattleBorder> right;
    Ref<BoxCollider> feet;
};

TEST_F(BorderTest, OnlyAWayBackInClearsABorderAndTheCountdownRunsOnce) {
    left->OnTriggerEnter(*feet);
    // The left edge is at -50, so -52 is outside and -48 is back in the battle.
    Cross(*left, -52);
    EXPECT_TRUE(left->trigger) << "left on the outer side";
    RunFrames(2);
    EXPECT_THAT(Message(), testing::StartsWith("Go back to the helicopter!\n3"));

    Cross(*left, -48);
    EXPECT_FALSE(left->trigger);
    // Once he is back the countdown's message goes away.
    RunSeconds(1);
    EXPECT_EQ(Message(), "");

    left->OnTriggerEnter(*feet);
    // The right border is entered and not left, so both are set off at the same time.
    right->OnTriggerEnter(*feet);
    Cross(*left, -52);
    // At double speed the three seconds would be over after 1.5 s, so being alive at 2 s shows
    // that one countdown serves both.
    RunSeconds(2);
    EXPECT_FALSE(IsDying()) << "two borders count down once, not twice as fast";
    // 3.2 s in all, past the three allowed.
    RunSeconds(1.2f);
    EXPECT_TRUE(IsDying());
    RunFrames();
    EXPECT_FALSE(manager) << "a border acts once";
}

TEST_F(MissionRulesTest, AProtectedCarIsLostOnlyWhileItsMissionRuns) {
    struct Case {
        bool missionOn;
        bool missionStop;
        bool lost;
    };
    // The car counts as lost only with the mission on and not being stopped; clearing a mission's
    // own cars must not kill the player.
    for (const Case& c :
         {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        Object& car = Object::Create("Protected car");
        car.Add<AIVehicle>();
        car.Add<CarSafe>();
        runner->missionOn = c.missionOn;
        runner->missionStop = c.missionStop;
        RunFrames();
        car.Destroy();
        RunFrames();
        EXPECT_EQ(IsDying(), c.lost) << c.missionOn << c.missionStop;
        // Ends the death of this case, so the next one starts with the player alive.
        profile->deathIE.Stop();
    }
}

TEST_F(MissionRulesTest, ADiamondWithAClipGoesWhenTakenOneWithoutCountsEachEntry) {
    const Ref<Object> shiny = Object::Create("Diamond");
    shiny->Add<DiamondMission>().clip = Silence(0.1f);
    const Ref<Object> plain = Object::Create("Goal");
    plain->Add<DiamondMission>();
    const Ref<BoxCollider> feet = hero->Owner().Add<BoxCollider>();
    // One entry into the diamond with a clip and two into the one without make 3.
    runner->counter = 0;
    shiny->Get<DiamondMission>()->OnTriggerEnter(*feet);
    for (int entry = 0; entry < 2; ++entry) plain->Get<DiamondMission>()->OnTriggerEnter(*feet);
    RunFrames();
    EXPECT_EQ(runner->counter, 3);
    EXPECT_FALSE(shiny);
    EXPECT_TRUE(plain);
}

}  // namespace
