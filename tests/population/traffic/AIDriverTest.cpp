/*
 * Drives AI cars over small tracks and judges them by where they end up, how fast they go and how
 * long they take. LayRoads builds roads around a junction at the origin, SetOff puts a car at the
 * far end of the southern one, and the run helpers then step the simulation until the car does
 * what is awaited. The pursuit and route tests lay no roads: there the car heads for the player or
 * for a list of points. The time limits are ranges, because the cars move by simulated handling
 * and not along fixed tracks.
 */
#include <set>

#include "content/city/plan/Measures.h"
#include "platform/audio/SoundSource.h"
#include "population/roads/VehiclePath.h"
#include "population/roads/WaysControl.h"
#include "population/spawning/DestroyGameObject.h"
#include "vehicles/handling/TestTrack.h"

namespace {

using testing::AllOf, testing::Gt, testing::Lt, testing::SizeIs;

// Distance from the middle of the road to the line a car drives on. It sets the nodes' width, the
// starting place and the expected end, so these stay in step.
constexpr float kLane = 3;

class AIDriverTest : public TestTrack {
protected:
    /// Two-way roads that lead away from a junction at the origin, and end in nothing.
    std::vector<Ref<Object>> LayRoads(const std::vector<Vec3>& directions) {
        std::vector<Ref<Object>> roads;
        Build([&](Object& graph) {
            Object& junction = graph.AddChild("Junction");
            auto& ways = junction.Add<WaysControl>();
            for (const Vec3 direction : directions) {
                Object& road = graph.AddChild("Road");
                // Seven nodes, 14 apart, put the outermost one 98 from the junction.
                for (int i = 1; i <= 7; ++i) {
                    auto& node = road.AddChild("", direction * (14.0f * i))
                                     .Add<Node>(junction, junction, "");
                    node.widthDistance = kLane;
                }
                road.Add<VehiclePath>().LinkWaypoints();
                roads.emplace_back(road);
                // Ways are numbered from 1: the size is read after the road has been added, so the
                // first road becomes way 1.
                ways.SetWay(roads.size(), road.Child(0), true);
            }
        });
        // Child 6 is the outermost node. Its link is cleared after LinkWaypoints has joined the
        // nodes, so that a car driving outwards finds nothing to follow there.
        for (const Ref<Object>& road : roads) road->Child(6)->Get<Node>()->nextNode = nullptr;
        RunFrames();
        return roads;
    }

    /// Northwards, from the far end of a road that leads south.
    void SetOff(const TestModel& model, const Object& road) {
        Park(model, {road.Child(6)->Position() + kRight * kLane});
        vehicle->currentNode = road.Child(6);
        vehicle->wayMove = WayMove::Right;
        vehicle->Init();
    }

    float RunToAStop() {
        // The car stands still at first and would count as stopped at once. The returned time
        // leaves out these two seconds.
        RunSeconds(2);
        return RunUntil([&] { return std::abs(Kmh()) < 0.5f; }, 60);
    }
};

TEST_F(AIDriverTest, EveryKindTurnsIntoItsLaneNeverBackAndBrakesWhereTheRoadEnds) {
    const auto roads = LayRoads({-kForward, kRight, -kRight});
    // Collects which way each car turned, to show at the end that both turns were taken by some of
    // them.
    std::set<bool> turnedRight;
    for (const TestModel& model : models::kTraffic) {
        SCOPED_TRACE(model.name);
        SetOff(model, *roads[0]);
        EXPECT_LT(RunToAStop(), 35);
        const Vec3 end = car->Position();
        // The last node lies 98 out, so the car has to brake shortly before it and not run past.
        EXPECT_THAT(std::abs(end.x), AllOf(Gt(80), Lt(98)));
        // Keeping right puts a car that heads right at z = -3 and one that heads left at z = 3.
        EXPECT_NEAR(end.z, end.x > 0 ? -kLane : kLane, 1);
        turnedRight.insert(end.x > 0);
        // A car that has stopped at the end must stay there, neither creeping on nor turning back.
        RunSeconds(3);
        EXPECT_THAT(car->Position(), IsNear(end, 0.3f));
    }
    EXPECT_THAT(turnedRight, SizeIs(2));
}

TEST_F(AIDriverTest, AJunctionWithNoOtherWaySendsTheCarBackAndOneWithNoneStopsIt) {
    const auto roads = LayRoads({-kForward});
    WaysControl& junction = *FindByType<WaysControl>();
    // Way 1, the road the car arrives by, is the one way that was laid, so the other numbers lead
    // nowhere and the car has to go back the way it came.
    junction.ways = 3;
    SetOff(models::kSaloon, *roads[0]);
    RunToAStop();
    EXPECT_LT(car->Position().z, -80);
    // It set off at x = 3 going north; on the way back south its right-hand lane is at x = -3.
    EXPECT_NEAR(car->Position().x, -kLane, 0.5f);

    // Now even the way back is gone, and the car is to halt about 10 short of the middle of the
    // junction.
    junction.way1 = nullptr;
    SetOff(models::kSaloon, *roads[0]);
    RunToAStop();
    EXPECT_NEAR(car->Position().z, -10, 5);
}

TEST_F(AIDriverTest, ItHonksAndWaitsAtEachBlockAndBacksAwayFromAWall) {
    const auto roads = LayRoads({-kForward, kForward});
    SetOff(models::kSaloon, *roads[0]);
    const auto blockAhead = [&]() -> Object& {
        RunSeconds(3);
        // The wall stands 5 ahead, turned with the car and 60 wide, so there is no way round it.
        Object& wall = AddBlock(car->ToWorldPoint({0, 1, 5}), {60, 2, 0.4f}, car->Rotation());
        RunSeconds(0.4f);
        EXPECT_TRUE(vehicle->horn->IsPlaying());
        RunSeconds(1);
        return wall;
    };
    // Once the wall is gone the car drives on, though not at once: it waits for some seconds
    // first.
    blockAhead().DestroyNow();
    EXPECT_THAT(RunUntil([&] { return Kmh() > 5; }), AllOf(Gt(4), Lt(11)));

    // This wall stays, so after its wait the car gives up and reverses, which shows as a negative
    // speed.
    blockAhead();
    EXPECT_THAT(RunUntil([&] { return Kmh() < -5; }), AllOf(Gt(6), Lt(13)));
}

TEST_F(AIDriverTest, ItBacksAwayFromWhatItsRaysDoNotSee) {
    const auto roads = LayRoads({-kForward, kForward});
    // The car starts at z = -98, so it meets this wall after about 28. On this layer the wall is
    // solid but not noticed ahead, and the car has to learn of it from being stuck.
    AddBlock({0, 1, -70}, {60, 2, 0.4f}).SetLayer(layers::kBarriers);
    SetOff(models::kSaloon, *roads[0]);
    EXPECT_LT(RunUntil([&] { return Kmh() < -10; }), 8);
    // Backing away is a short manoeuvre, after which it tries forwards again.
    EXPECT_LT(RunUntil([&] { return Kmh() > 10; }), 4);
}

TEST_F(AIDriverTest, PoliceDriveAtThePlayerAndSpareHimOnlyWhileUndamaged) {
    Object& player = Object::Create("Player");
    player.SetTag(tags::kPlayer);
    player.SetPosition({60, 0, -40});
    Build(AddHubInAChase);
    Object& police = models::kForces[0].Spawn();
    // Out of sight in a chase it would be put back in a pool, which this track has not.
    police.Get<Corvane::DestroyGameObject>()->SetEnabled(false);
    AIVehicle& driver = *police.Get<AIVehicle>();
    driver.Init();
    driver.maxSpeed = 30;
    // Long enough to reach the player and pull up: the car must end close to him and at rest.
    RunSeconds(15);
    EXPECT_LT(Distance(police.Position(), player.Position()), 7.5f);
    EXPECT_LT(driver.carCon->Speed(), 0.5f);

    // The loss of a single point of health is enough to end the restraint, and the waiting car
    // drives off again.
    driver.mHealth -= 1;
    RunSeconds(1);
    EXPECT_GT(driver.carCon->Speed(), 10);
}

TEST_F(AIDriverTest, ARouteIsDrivenWithABrakeBeforeEachPointAndEndsWithTheCrewOut) {
    Park(models::kSaloon);
    vehicle->Init();
    // North, then right, then north again, so the route has a right-angled corner at each of its
    // first two points.
    for (const Vec3 place : {Vec3{0, 0, 96}, {96, 0, 96}, {96, 0, 192}}) {
        vehicle->missionPoints.emplace_back(Object::Create("Point"))->SetPosition(place);
    }
    vehicle->missionMove = true;
    vehicle->nextNode = vehicle->missionPoints[0];
    // The brake is set by the driver on nearing the first point; half a second of it must take off
    // more than 15 km/h.
    RunUntil([&] { return vehicle->AIBrake; });
    const float before = Kmh();
    RunSeconds(0.5f);
    EXPECT_LT(Kmh(), before - 15);

    // It keeps to the width of a road in the corner.
    RunUntil([&] { return Heading() > 85; });
    EXPECT_NEAR(car->Position().z, 96, content::city::kRoadWidth / 2);

    RunUntil([&] { return vehicle->stop; });
    // The crew gets out about three seconds after the stop: not yet after 2.9, but by 3.1, when
    // the engine is off too.
    RunSeconds(2.9f);
    EXPECT_FALSE(vehicle->onExit);
    RunSeconds(0.2f);
    EXPECT_TRUE(vehicle->onExit);
    EXPECT_FALSE(controller->engineRunning);
    EXPECT_LT(controller->Speed(), 0.5f);
    EXPECT_THAT(car->Position(), IsNear(Vec3{96, 0, 192}, 12));
}

}  // namespace
