/*
 * Calls the trigger callbacks of mission start points by hand, with the hero's feet or a car's
 * collider, and checks the message, dialogue, health snapshot, minimap icon and cooldown that
 * follow. The fixture ends its constructor by putting the start points out, so a test starts from
 * ready ones. Queue tests write the "QueueMis" preference directly; save::kMissionQueue reads the
 * same value, and Init or ColorCurMis has to run before a change shows. A win goes through
 * OffMissions and then OnMissions with its kind and id, which starts the cooldown.
 */
#include "missions/StartPointFixture.h"
#include "missions/starts/CooldownText.h"
#include "platform/physics/Body.h"
#include "population/traffic/AIVehicle.h"

namespace {

using Corvane::RepeatMissions;
namespace save = Corvane::save;

constexpr std::string_view kWanted = "Lose the police first";

class StartPointsTest : public StartPointFixture {
protected:
    StartPointsTest() {
        police->SetEnabled(false);  // The stars stay as a test sets them.
        for (int i = 0; i < kQueueLength; ++i) {
            Corvane::Mission& trigger = TriggerOf(i);
            trigger.textMes = kWanted;
            trigger.timeMes = 3;
            // One short line is enough for DialogueUp() to tell an opened start point from a
            // refused one.
            trigger.dialoge = Conversation({{.text = "Hi", .nameNPS = "Marta"}});
        }
        // None and -1 name no win, so every start point comes out ready instead of cooling.
        city->OnMissions(RepeatMissions::None, -1);
    }

    /// A car with one collider, driven by the player.
    Collider& PlayerCar(Vec3 velocity = Vec3{0}) {
        Object& car = Object::Create("Car");
        car.SetTag(tags::kVehicle);
        AIVehicle& vehicle = car.Add<AIVehicle>();
        vehicle.vehicleStatus = VehicleStatus::Player;
        // With the component off, the status stays what the test wrote.
        vehicle.SetEnabled(false);
        Body& body = car.Add<Body>();
        // Gravity would add to the speed that the trigger judges, so the body keeps just the
        // velocity passed in.
        body.SetGravity(false);
        body.SetVelocity(velocity);
        // The collider sits on a child, as the trigger has to find the tag, the vehicle and the
        // body from a part of the car.
        return car.AddChild("Shell").Add<BoxCollider>();
    }

    // Time moves on before the callback, so two calls in a row count as two steps. A direct
    // OnTriggerStay after this one falls on the same step.
    void StayOneStep(Corvane::Mission& trigger, Collider& car) {
        RunFrames();
        trigger.OnTriggerStay(car);
    }
};

TEST_F(StartPointsTest, WithTheJetpackOnTheStartPointRefusesEvenAMissionThatAllowsStars) {
    for (const bool withStars : {false, true}) {
        Corvane::Mission& trigger = TriggerOf(0);
        trigger.withStars = withStars;
        hero->curState = Corvane::CharState::jetpack;
        trigger.OnTriggerEnter(*feet);
        RunSeconds(1);
        EXPECT_EQ(Message(), "脱下喷气背包") << withStars;
        EXPECT_FALSE(DialogueUp()) << withStars;

        hero->curState = Corvane::CharState::normal;
        trigger.OnTriggerEnter(*feet);
        EXPECT_TRUE(DialogueUp()) << withStars;
        // The dialogue is closed by hand; left open, it would fail the refusal check of the second
        // pass.
        dialogue->dialogeUI->Owner().SetActive(false);
        RunSeconds(4);
    }
}

TEST_F(StartPointsTest, WhileWantedOnlyAMissionWithStarsOpensAndOnlyTheOthersSnapshot) {
    police->stars = 2;
    // 37 is a marker: the snapshot holds it only if one of the entries below has written it.
    hero->curHealth = 37;
    TriggerOf(0).OnTriggerEnter(*feet);
    RunSeconds(1);
    EXPECT_EQ(Message(), kWanted);
    EXPECT_FALSE(DialogueUp());
    EXPECT_NE(save::Health(save::Slot::Snapshot).Get(), 37);

    // This mission opens in spite of the stars and leaves the snapshot alone. Only the third one,
    // entered without stars, stores the 37.
    TriggerOf(1).withStars = true;
    TriggerOf(1).OnTriggerEnter(*feet);
    EXPECT_TRUE(DialogueUp());
    EXPECT_NE(save::Health(save::Slot::Snapshot).Get(), 37);

    police->stars = 0;
    TriggerOf(2).OnTriggerEnter(*feet);
    EXPECT_EQ(save::Health(save::Slot::Snapshot).Get(), 37);
}

TEST_F(StartPointsTest, TheWantedRefusalReplacesAMessageOnFootButNotInACar) {
    struct Case {
        bool inCar;
        std::string_view shown;
    };
    for (const Case& c : {Case{false, kWanted}, Case{true, "Old news"}}) {
        profile->TextMessage(5, "Old news", false);
        RunSeconds(0.5f);
        police->stars = 1;
        Corvane::Mission& trigger = TriggerOf(0);
        trigger.inCar = c.inCar;
        if (c.inCar) {
            Collider& car = PlayerCar();
            // A car is judged after two steps, so three make sure that the refusal was reached and
            // the old message was really left standing.
            for (int step = 0; step < 3; ++step) StayOneStep(trigger, car);
        } else {
            trigger.OnTriggerEnter(*feet);
        }
        RunSeconds(1);
        EXPECT_EQ(Message(), c.shown) << c.inCar;
        EXPECT_FALSE(DialogueUp());
        police->stars = 0;
        // Gives the message of this case time to go before the next one.
        RunSeconds(10);
    }
}

TEST_F(StartPointsTest, ACarMustBeSeenStoppedOnTwoStepsAndOpensTheDialogueOnce) {
    Corvane::Mission& trigger = TriggerOf(0);
    trigger.inCar = true;
    trigger.outCar = false;
    Collider& car = PlayerCar({3.2f, 0, 0});  // 10.24 m²/s²: too fast.
    Collider& otherCar = PlayerCar();

    // Four steps would be more than enough for a slow car, so only the speed keeps the dialogue
    // shut.
    for (int step = 0; step < 4; ++step) StayOneStep(trigger, car);
    EXPECT_FALSE(DialogueUp());

    // 3 m/s squared is 9, which passes where 10.24 did not.
    car.AttachedBody()->SetVelocity({3, 0, 0});
    // If this call counted, the next one would be the second step for the other car and would open
    // the dialogue too early.
    trigger.OnTriggerStay(otherCar);  // Another car on the same step is not looked at.
    StayOneStep(trigger, otherCar);
    EXPECT_FALSE(DialogueUp()) << "one step is not enough";
    // The change of car starts the count again, so this is step one and the call after it is step
    // two.
    StayOneStep(trigger, car);
    EXPECT_FALSE(DialogueUp()) << "the car was another one on the step before";
    StayOneStep(trigger, car);
    EXPECT_TRUE(DialogueUp());

    dialogue->dialogeUI->Owner().SetActive(false);
    for (int step = 0; step < 3; ++step) StayOneStep(trigger, car);
    EXPECT_FALSE(DialogueUp()) << "done until the start points are shown again";
    // InitTrig arms the trigger again, and the car standing there opens it after two more steps.
    trigger.InitTrig();
    for (int step = 0; step < 2; ++step) StayOneStep(trigger, car);
    EXPECT_TRUE(DialogueUp());
}

TEST_F(StartPointsTest, TheCarVariantLeavesTheCarThroughTheGetOutButtonOnlyWhenItListens) {
    Corvane::Mission& trigger = TriggerOf(0);
    trigger.inCar = true;
    trigger.fastOut = false;
    Corvane::GameManager::driving = true;
    // A timer still above zero means that the button does not listen yet, so the player stays in
    // the car.
    city->drivingTimer = 1;
    Collider& car = PlayerCar();
    for (int step = 0; step < 2; ++step) StayOneStep(trigger, car);
    EXPECT_TRUE(Corvane::GameManager::driving);

    // The first attempt has used up the trigger; without this call the second one would do nothing
    // whatever the timer says.
    trigger.InitTrig();
    city->drivingTimer = 0;
    for (int step = 0; step < 2; ++step) StayOneStep(trigger, car);
    EXPECT_FALSE(Corvane::GameManager::driving);
    // Getting out starts the timer again at 3, and the tolerance leaves room for a little of it to
    // have run off.
    EXPECT_NEAR(city->drivingTimer, 3, 0.02f);
}

TEST_F(StartPointsTest, AHelicopterVariantStopsTimeAndRunsItsActionForAnyVehicle) {
    int runs = 0;
    Corvane::Mission& trigger = TriggerOf(0);
    trigger.inHeli = true;
    // The action counts its runs, which shows that it is called straight from the trigger, with no
    // dialogue before it.
    trigger.endDial = std::make_shared<RecordedAction>([&] { ++runs; });
    Collider& craft = PlayerCar();
    craft.Owner().Root().Get<AIVehicle>()->vehicleStatus = VehicleStatus::AI;
    trigger.OnTriggerEnter(craft);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_FALSE(DialogueUp());
    // The trigger has stopped the clock, so the test sets it going again itself.
    Clock::SetScale(1);

    // With cantTake set, the same vehicle gets no second run.
    trigger.cantTake = true;
    trigger.OnTriggerEnter(craft);
    EXPECT_EQ(runs, 1);
}

TEST_F(StartPointsTest, TheQueueShowsTheStartPointsUpToTheFurthestUnlockedOne) {
    struct Case {
        int stored;
        int shown;
    };
    // The stored number is the index of the furthest unlocked start point, so 1 shows two of them,
    // 0 and 1. A negative number counts as 0, and kQueueLength, one past the last index, still
    // shows all three.
    for (const Case& c : {Case{-4, 1}, Case{0, 1}, Case{1, 2}, Case{kQueueLength, 3}}) {
        Prefs::SetInt("QueueMis", c.stored);
        queue->Init();
        for (int i = 0; i < kQueueLength; ++i) {
            EXPECT_EQ(starts[i]->Owner().IsActiveSelf(), i < c.shown) << c.stored << " " << i;
        }
    }
}

TEST_F(StartPointsTest, OnlyAWinAtTheFurthestUnlockedStartPointOpensTheNext) {
    queue->Init();
    queue->CheckQueue(RepeatMissions::BattleHelic, 0);
    EXPECT_EQ(save::kMissionQueue.Get(), 1);
    EXPECT_TRUE(starts[1]->Owner().IsActiveSelf());

    // The furthest unlocked entry is now Tanks with id 1. The last pair has that id but another
    // kind, so both have to match before the queue moves.
    for (const auto& [kind, id] : {std::pair{RepeatMissions::BattleHelic, 0},  // again
                                   std::pair{RepeatMissions::Snipers, 2},      // beyond
                                   std::pair{RepeatMissions::Tanks, 5},        // no entry
                                   std::pair{RepeatMissions::Jetpack, 1}}) {
        queue->CheckQueue(kind, id);
        EXPECT_EQ(save::kMissionQueue.Get(), 1) << static_cast<int>(kind);
    }
    queue->CheckQueue(RepeatMissions::Tanks, 1);
    queue->CheckQueue(RepeatMissions::Snipers, 2);
    EXPECT_EQ(save::kMissionQueue.Get(), kQueueLength);
    // At the end of the queue a repeated win must neither move the number past kQueueLength nor
    // set it back.
    queue->CheckQueue(RepeatMissions::BattleHelic, 0);
    EXPECT_EQ(save::kMissionQueue.Get(), kQueueLength);
    for (const auto& start : starts) EXPECT_TRUE(start->Owner().IsActiveSelf());

    queue->ResetPref();
    EXPECT_EQ(Prefs::GetInt("QueueMis", -1), -1) << "deleted";
    // With the key gone the queue falls back to the first start point alone.
    queue->Init();
    EXPECT_FALSE(starts[1]->Owner().IsActiveSelf());
}

TEST_F(StartPointsTest, TheFurthestUnlockedStartPointIsRedOnTheMinimapAndNonePastTheEnd) {
    const auto tint = [&](int start) {
        return minimap->IconOf(starts[start]->Owner())->GetInChildren<SpriteRenderer>()->color;
    };
    Prefs::SetInt("QueueMis", 1);
    queue->ColorCurMis(false);
    EXPECT_EQ(tint(1), (Color{1, 0, 0, 1}));
    EXPECT_EQ(tint(0), kWhite);

    // Moving on has to give the old icon its white back as well as redden the new one.
    Prefs::SetInt("QueueMis", 2);
    queue->ColorCurMis(true);
    EXPECT_EQ(tint(2), (Color{1, 0, 0, 1}));
    EXPECT_EQ(tint(1), kWhite);

    // No start point has this index. Icon 2 keeps the red of the call before, while currentMission
    // still takes the stored number.
    Prefs::SetInt("QueueMis", kQueueLength);
    queue->ColorCurMis(false);
    EXPECT_EQ(tint(2), (Color{1, 0, 0, 1})) << "nothing new is tinted past the end";
    EXPECT_EQ(queue->currentMission, kQueueLength);
}

TEST_F(StartPointsTest, AnInactiveQueueDoesNothing) {
    const int before = queue->currentMission;
    queue->Owner().SetActive(false);
    Prefs::SetInt("QueueMis", 1);
    queue->Init();
    queue->CheckQueue(RepeatMissions::BattleHelic, 0);
    EXPECT_EQ(save::kMissionQueue.Get(), 1);
    EXPECT_EQ(queue->currentMission, before);
    // Instance() goes on returning the queue while its object is inactive, so callers still reach
    // it and their calls have no effect.
    EXPECT_EQ(QueueMissions::Instance(), queue);
}

TEST(CooldownText, MinutesAndTwoDigitSeconds) {
    // Fractions are cut off, not rounded: 119.5 reads 1:59 and 9.9 reads 0:09.
    const std::pair<float, std::string_view> cases[] = {
        {119.5f, "1:59"}, {65.2f, "1:05"}, {9.9f, "0:09"}, {60, "1:00"}, {0, "0:00"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Corvane::CooldownText(seconds), text) << seconds;
    }
}

TEST_F(StartPointsTest, AWinCoolsItsStartPointWhichCountsDownAndOpensAgain) {
    for (int i = 0; i < kQueueLength; ++i) EXPECT_TRUE(IsReady(i));
    city->OffMissions();
    city->OnMissions(RepeatMissions::Tanks, 1);
    EXPECT_TRUE(IsCooling(1));
    EXPECT_TRUE(IsReady(0));
    RunSeconds(0.5f);
    EXPECT_EQ(Countdown(1), "1:59");
    // The cooldown is 120 seconds: 0.5 + 54.4 leaves 65.1, read as 1:05, and the 65.2 further down
    // carry it just past zero.
    RunSeconds(54.4f);
    EXPECT_EQ(Countdown(1), "1:05");

    TriggerOf(1).OnTriggerEnter(*feet);
    EXPECT_FALSE(DialogueUp()) << "a cooling start point ignores the player";

    RunSeconds(65.2f);
    EXPECT_TRUE(IsReady(1));
    TriggerOf(1).OnTriggerEnter(*feet);
    EXPECT_TRUE(DialogueUp());
}

TEST_F(StartPointsTest, ACooldownGoesOnDuringAMissionAndResumesWhereItStood) {
    city->OnMissions(RepeatMissions::BattleHelic, 0);
    RunSeconds(20);
    city->OffMissions();
    EXPECT_FALSE(starts[0]->mission->IsActiveSelf());
    EXPECT_FALSE(starts[0]->canvas->IsActiveSelf());
    EXPECT_EQ(minimap->IconOf(starts[0]->Owner()), nullptr);
    // 20 seconds in sight and 30 hidden both count. With the 0.2 below, 50.2 of 120 are gone,
    // which leaves 69.8, or 1:09.
    RunSeconds(30);

    city->OnMissions(RepeatMissions::None, -1);
    EXPECT_NE(minimap->IconOf(starts[0]->Owner()), nullptr);
    EXPECT_TRUE(IsCooling(0));
    RunSeconds(0.2f);
    EXPECT_EQ(Countdown(0), "1:09");
    RunSeconds(70);
    EXPECT_TRUE(IsReady(0));
}

/// From the start point through its dialogue and a won mission back to its cooldown.
TEST_F(StartPointsTest, AStartPointGoesFromReadyThroughTheDialogueToCooling) {
    // The callback plays the whole mission at the end of the dialogue: it hides the start points,
    // reports the win to the queue and shows them again with the win named.
    TriggerOf(2).dialoge = Conversation({{.text = "Go.", .nameNPS = "Marta"}}, [&] {
        city->OffMissions();
        queue->CheckQueue(RepeatMissions::Snipers, 2);
        city->OnMissions(RepeatMissions::Snipers, 2);
    });
    // Start point 2 has to be the furthest unlocked one, or its win would not move the queue to 3.
    Prefs::SetInt("QueueMis", 2);
    queue->Init();
    ASSERT_TRUE(IsReady(2));

    TriggerOf(2).OnTriggerEnter(*feet);
    EXPECT_TRUE(DialogueUp());
    EXPECT_EQ(dialogue->nameNPS->GetText(), "Marta");
    RunSeconds(1);
    EXPECT_EQ(Typed(), "    Go.");
    dialogue->TouchScreen();
    RunSeconds(1);
    EXPECT_FALSE(DialogueUp());
    EXPECT_TRUE(IsCooling(2));
    EXPECT_EQ(save::kMissionQueue.Get(), 3);
    RunSeconds(0.5f);
    // The cooldown began during the second before the dialogue was checked, so over one second of
    // the 120 has gone by now.
    EXPECT_EQ(Countdown(2), "1:58");
}

}  // namespace
