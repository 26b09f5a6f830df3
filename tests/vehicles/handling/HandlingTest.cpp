/*
 * Holds the fleet to limits on sprinting, braking, cornering, kerbs, slopes and walls. Tests on
 * EveryVehicle run once for each model in models::All(), with one set of limits wide enough for
 * the truck and the bike alike, while those on TestTrack pick their models. Each boards a vehicle,
 * holds the controls through Press and takes the worst tilt or slide, or the time RunUntil needed.
 * A wait that runs out returns its limit, so the upper bounds on time also catch a vehicle that
 * never gets there.
 */
#include "platform/wheels/SkidMarks.h"
#include "vehicles/handling/TestTrack.h"

namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

class EveryVehicle : public TestTrack, public testing::WithParamInterface<TestModel> {};

INSTANTIATE_TEST_SUITE_P(Handling, EveryVehicle, testing::ValuesIn(models::All()),
                         testing::PrintToStringParamName());

TEST_P(EveryVehicle, PullsAwayStraightStopsShortAndReverses) {
    Board(GetParam());
    EXPECT_NEAR(car->Position().y, 0, 0.02f);
    EXPECT_THAT(Reach(60), AllOf(Gt(1.5f), Lt(8)));

    const Vec3 start = car->Position();
    Press(-1);
    RunUntil([&] { return Kmh() < 1; });
    EXPECT_THAT(Distance(start, car->Position()), AllOf(Gt(7), Lt(20)));
    EXPECT_NEAR(Heading(), 0, 2);

    // The pedal is still held back, so the stopped vehicle now drives off in reverse.
    RunSeconds(4);
    EXPECT_THAT(Kmh(), AllOf(Lt(-10), Gt(-50)));
    EXPECT_LT(Reach(10), 4);
}

TEST_P(EveryVehicle, TakesACityCornerAtFortyAndStraightensUp) {
    Board(GetParam());
    Reach(40);
    const Vec3 start = car->Position();
    float tilt = 0;
    RunUntil([&] {
        // Chosen anew before each frame, which keeps the speed near 40 with the steering at full
        // until the quarter turn is done.
        Press(Kmh() < 40 ? 1 : 0, 1);
        tilt = std::max(tilt, Tilt());
        return Heading() >= 90;
    });
    EXPECT_LT((car->Position() - start).x, 15);
    EXPECT_LT(tilt, 9);
    EXPECT_GT(Kmh(), 33);

    Press(1);
    RunSeconds(1);
    EXPECT_LT(Heading(), 112);
    EXPECT_LT(SlideAngle(), 2);
}

TEST_P(EveryVehicle, NeitherSpinsNorRollsWhenThrownAboutAtSpeed) {
    Board(GetParam());
    Press(1);
    RunSeconds(14);
    float slide = 0;
    float tilt = 0;
    // One entry has to name its type, for the bare pairs take theirs from it. Each pair is held
    // for 60 frames.
    for (const Vec2 keys : {Vec2{1, 1}, {1, -1}, {0, 1}, {1, -1}, {-1, 1}}) {
        Press(keys.x, keys.y);
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            slide = std::max(slide, SlideAngle());
            tilt = std::max(tilt, Tilt());
        }
    }
    EXPECT_LT(slide, 15);
    EXPECT_LT(tilt, 10);
}

TEST_P(EveryVehicle, ClimbsAKerbFromRestAndAtSpeed) {
    // Reaches from 4.5 to 24.5 m and rises 0.15 m above the ground, so the vehicle meets its edge
    // almost from rest. The second block is turned by 40 degrees, so the wheels strike it one
    // after another, at speed.
    AddBlock({0, 0, 14.5f}, {50, 0.3f, 20});
    AddBlock({0, 0, 110}, {50, 0.3f, 20}, Euler(0, 40, 0));
    Board(GetParam());
    Press(1);
    float tilt = 0;
    const auto isPast = [&] {
        tilt = std::max(tilt, Tilt());
        return car->Position().z > 150;
    };
    EXPECT_LT(RunUntil(isPast), 14);
    EXPECT_LT(tilt, 10);
    EXPECT_NEAR(Heading(), 0, 3);
}

TEST_P(EveryVehicle, SleepsWhereItIsParkedOnASlopeUntilItIsDriven) {
    for (const float yaw : {0, 90}) {
        const Quat slope = Euler(-10, 0, 0);
        // The slopes are 900 m apart, so they never overlap.
        const Vec3 place{yaw * 10, 20, 0};
        // The block is 2 m thick, so a centre 1 m below along its own upright puts its surface
        // exactly through the place.
        AddBlock(place - slope * kUp, {40, 2, 40}, slope);
        Park(GetParam(), {place, slope * Euler(0, yaw, 0)});
        RunSeconds(5);
        EXPECT_TRUE(body->IsSleeping());
        EXPECT_THAT(car->Position(), IsNear(place, 0.2f));
    }
    Board(GetParam());
    RunSeconds(2);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_LT(Reach(10), 2);
}

TEST_P(EveryVehicle, IsStoppedByAThinWallAtTopSpeedAndBacksAway) {
    Board(GetParam());
    Press(1, 0, false, true);
    RunSeconds(25);
    const float wall = car->Position().z + 40;
    // At 60 m/s a vehicle covers 1 m a frame, five times the wall's thickness, so testing only
    // where it stands at each step could miss the wall.
    AddBlock({0, 10, wall}, {400, 20, 0.2f});
    RunSeconds(5);
    EXPECT_LT(car->Position().z, wall);
    EXPECT_LT(Tilt(), 10);

    Press(-1);
    EXPECT_LT(RunUntil([&] { return car->Position().z < wall - 10; }), 6);
}

TEST_F(TestTrack, TheSaloonTakesFourSecondsToSixtyAndTheKindsDiffer) {
    const auto sprint = [&](const TestModel& model) {
        Board(model);
        return Reach(60);
    };
    EXPECT_NEAR(sprint(models::kSaloon), 4, 0.4f);
    EXPECT_LT(sprint(models::kSports), 3);
    EXPECT_GT(sprint(models::kTruck), 6);
}

TEST_F(TestTrack, OnlyACrashAboveTenMetresASecondLeavesADent) {
    // In metres a second these are 8.3, 12.5 and 27.8. The last two cost the same 5, so damage
    // does not grow with speed.
    for (const auto& [kmh, damage] : {std::pair{30, 0}, {45, 5}, {100, 5}}) {
        SCOPED_TRACE(kmh);
        Board(models::kSaloon);
        Reach(kmh);
        Press(0);
        Object& wall = AddBlock(car->Position() + kForward * 4.0f, {20, 10, 1});
        RunSeconds(1);
        // Only mHealth falls; health keeps the starting value that Spawn gave to both.
        EXPECT_EQ(vehicle->health - vehicle->mHealth, damage);
        wall.DestroyNow();
    }
}

TEST_F(TestTrack, TheHandBrakeSwingsTheTailOutLeavesMarksAndCanBeCaught) {
    for (const TestModel& model : {models::kSaloon, models::kSports}) {
        SCOPED_TRACE(model.name);
        Board(model);
        Reach(60);
        // Marks from the model before may still be counted, so only an increase proves new ones.
        const int marks = SkidMarks::Count();
        Press(1, 1);
        RunSeconds(0.25f);
        Press(0, 1, true);
        EXPECT_LT(RunUntil([&] { return SlideAngle() > 25; }), 0.8f);
        EXPECT_GT(SkidMarks::Count(), marks);

        Press(1);
        RunSeconds(1.5f);
        EXPECT_LT(SlideAngle(), 5);
        EXPECT_GT(Kmh(), 25);
    }
}

}  // namespace
