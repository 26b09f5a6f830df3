/*
 * Checks how a junction passes settings to the path nodes linked to it, and how two kinds of pool
 * hand out copies. The AI pool takes copies back and makes another when none is free, while the
 * effect pool keeps to its set sizes and reuses copies in turn. The effect pool is reached through
 * a static instance, so Build has to come before any spawn.
 */
#include "population/pools/Deactivating.h"
#include "population/pools/ObjectPooler.h"
#include "population/pools/PoolerForAI.h"
#include "population/roads/Node.h"
#include "population/roads/VehiclePath.h"
#include "population/roads/WaysControl.h"
#include "support/WorldTest.h"

namespace {

using RoadsTest = WorldTest;
using PoolsTest = WorldTest;

TEST_F(RoadsTest, AJunctionGivesItsModeAndPhaseToALinkedPath) {
    const auto nodes = Build([](Object& root) {
                           Object& path = root.AddChild("Path-1");
                           for (const float z : {0.0f, 10.0f, 20.0f}) path.AddChild("", {0, 0, z});
                           path.Add<VehiclePath>().LinkWaypoints();
                           auto& junction = root.AddChild("Way-1").Add<WaysControl>();
                           path.Child(2)->Get<Node>()->nextNode = junction.Owner();
                           junction.SetWay(1, path.Child(0), true);
                           junction.SetWay(2, path.Child(2), false);
                           junction.TCActive = true;
                           junction.TrafficNumber = 2;
                           // One mask per phase, one bit per way: phase 2 uses 0b10, where bit 0
                           // is clear, so way 1 stops, and bit 1 is set, so way 2 goes.
                           junction.trafficNumbers = {0b11, 0b10};
                       }).GetAllInChildren<Node>();
    RunFrames();

    // The first node has nothing before it, while the last was given the junction as its nextNode,
    // so a single warning is expected.
    EXPECT_EQ(log.Take("previousNode is missing on : Path-1 Node 1"), 1);
    for (const auto& node : nodes) EXPECT_EQ(node->mode, "TwoWay");
    EXPECT_EQ(nodes[1]->nodeState, "PreviousPoint");
    EXPECT_EQ(nodes[2]->nodeState, "NextPoint");
    EXPECT_NEAR(nodes[1]->Owner().Forward().z, -1, 0.001f);
    EXPECT_EQ(nodes[0]->trafficMode, TrafficMode::Stop);
    EXPECT_EQ(nodes[2]->trafficMode, TrafficMode::Go);
    EXPECT_FALSE(nodes[1]->trafficNode);
}

TEST_F(PoolsTest, APoolGrowsOnDemandAndListsACopyOnce) {
    auto& pooler = Object::Create("Pooler").Add<PoolerForAI>();
    pooler.vehicles = {Recipe{"Car", [](Object&) {}}};
    const auto take = [&] { return pooler.TakeFromPool(PoolObjs::vehicles, kUp, kNoRotation); };
    const Ref<Object> car = take();
    EXPECT_TRUE(car->IsActive() && !car->Parent());
    pooler.ReturnInPool(PoolObjs::vehicles, car);
    // The repeated return must change nothing: were the car listed twice, both takes below would
    // hand it out.
    pooler.ReturnInPool(PoolObjs::vehicles, car);
    EXPECT_FALSE(car->IsActive());
    EXPECT_TRUE(take() == car);
    EXPECT_FALSE(take() == car);
}

TEST_F(PoolsTest, EffectsGoRoundSwitchThemselvesOffAndSurviveLosses) {
    Build([](Object& root) {
        const Recipe spark{"Spark", [](Object& copy) { copy.Add<Deactivating>(2.0f); }};
        root.Add<ObjectPooler>().pools = {{spark, "Hit", 2}, {spark, "Blood", 0}};
    });
    const auto spawn = [](const char* tag) {
        return ObjectPooler::instance->SpawnFromPool(tag, kUp);
    };
    const Ref<Object> first = spawn("Hit");
    spawn("Hit")->DestroyNow();
    // With two copies, the third spawn wraps round to the first, although it is still active.
    EXPECT_TRUE(spawn("Hit") == first);
    // The fourth spawn lands on the destroyed copy and gives null. As || goes on only after a
    // null, all three calls run when this passes.
    EXPECT_FALSE(spawn("Hit") || spawn("Blood") || spawn("Unknown"));
    EXPECT_EQ(log.Take("effect pool"), 2);

    // No time has passed since the first spawn, so the 2 s count from here: on at 1.9, off at 2.1.
    RunSeconds(1.9f);
    EXPECT_TRUE(first->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(first->IsActive());
}

TEST_F(PoolsTest, AnEffectIsInPlaceWhenItWakes) {
    struct Flash : Component {
        Vec3 wokeAt{0};
        // Records where the copy is as it becomes active; a pool that moved it only afterwards
        // would leave a position other than kUp.
        void OnEnable() override { wokeAt = Owner().Position(); }
    };
    Build([](Object& root) {
        root.Add<ObjectPooler>().pools = {
            {{"Flash", [](Object& copy) { copy.Add<Flash>(); }}, "Light", 1}};
    });
    EXPECT_EQ(ObjectPooler::instance->SpawnFromPool("Light", kUp)->Get<Flash>()->wokeAt, kUp);
}

}  // namespace
