/*
 * Bakes a small street into a navigation mesh and checks sampling, paths and agents on it. The
 * fixture builds the scene from colliders, gathers them, bakes and installs the mesh that NavMesh
 * then answers from. Agents just offer a velocity; Drive hands it to a physics body before each
 * frame, and Walk records where that leads. The later tests therefore cover mesh, path and physics
 * together.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavSurface.h"
#include "platform/physics/PhysicsTest.h"

namespace platform {
namespace {

/// A road along z from x = -4 to 4, between raised pavements. On the right one stands a building,
/// and a fence shuts off the left one's far end.
class NavigationTest : public WorldTest {
protected:
    static constexpr float kKerb = 0.12f;

    NavigationTest() {
        // Two units high and centred at -1, so its top, the road, is at height 0. The pavements
        // start at x = 4 and -4 and rise to kKerb.
        Block({0, -1, 0}, {100, 2, 100}).Owner().Add<NavSurface>(NavArea::Road);
        Block({27, kKerb / 2, 0}, {46, kKerb, 100});
        Block({-27, kKerb / 2, 0}, {46, kKerb, 100});
        Block({20, 5, 0}, {10, 10, 20}, "Building");
        Block({-27, 1, 30}, {46, 2, 0.5f}, "Fence");
        // A trigger is no obstacle, so the mesh must run on through it.
        Block({-20, 1, 0}, Vec3{6}, "Zone").SetTrigger(true);
        // Gathers what stands in the scene, so the blocks must be placed first. The volume is
        // added by hand before the bake.
        geometry.Gather(kAllLayers);
        // Turned by 90 degrees, it reaches 6 units along z and 2 along x from its centre. The
        // point {30, 0, -39} is inside only because of the turn.
        geometry.volumes.push_back({{30, 0, -35}, {12, 2, 4}, 90, NavArea::NotWalkable});
        NavMesh::Install(BakeNavMesh(geometry, settings));
    }

    static NavAgent& Walker(Vec3 position) {
        Object& object = At(position);
        object.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0});
        // Without this the capsule would tip over as it is pushed.
        object.Add<Body>().FreezeRotation(kAllAxes);
        NavAgent& agent = object.Add<NavAgent>();
        agent.heightOffset = -0.04f;
        return agent;
    }

    static void Drive(const NavAgent& agent) {
        Body& body = *agent.Owner().Get<Body>();
        // Keeps the body's own vertical speed, so that gravity and kerbs still act on it.
        body.SetVelocity(agent.DesiredVelocity() + kUp * body.Velocity().y);
    }

    /// Returns the places that he passed.
    std::vector<Vec3> Walk(NavAgent& agent, Vec3 goal, float seconds) {
        agent.SetDestination(goal);
        std::vector<Vec3> trail;
        // 60 frames make a second. The velocity is set before the frame that uses it.
        for (int i = 0; i < RoundToInt(seconds * 60); ++i) {
            Drive(agent);
            RunFrames();
            trail.push_back(agent.Owner().Position());
        }
        return trail;
    }

    NavGeometry geometry;
    NavBakeSettings settings{.bounds = {{-50, -3, -50}, {50, 5, 50}}};
    NavPath path;
};

TEST_F(NavigationTest, SamplesByRadiusAndArea) {
    EXPECT_THAT(NavMesh::Sample({0, 1, 5}, 2).value(), IsNear(Vec3{0, 0, 5}, 0.1f));
    EXPECT_THAT(NavMesh::Sample({-20, 1, 0}, 2).value(), IsNear(Vec3{-20, kKerb, 0}, 0.06f));
    // The nearest pavement starts at x = 4, three units away: within a radius of 9 but not of 2.
    EXPECT_THAT(NavMesh::Sample({1, 0, 5}, 9, kPavementMask).value(), IsNear(Vec3{4, 0, 5}, 0.4f));
    EXPECT_FALSE(NavMesh::Sample({1, 0, 5}, 2, kPavementMask));
    // The walls are 5 units from the middle, so a radius of 4.9 does not reach outside.
    EXPECT_FALSE(NavMesh::Sample({20, 0, 0}, 4.9f)) << "inside the building";
    EXPECT_FALSE(NavMesh::Sample({30, 0, -39}, 1.5f)) << "marked as not walkable";
    EXPECT_THAT(NavMesh::WorldBounds().Size(), IsNear(Vec3{99, 0, 99}, 2));
}

TEST_F(NavigationTest, APathGoesRoundABuilding) {
    ASSERT_TRUE(NavMesh::FindPath({10, 0, 6}, {30, 0, 6}, kAllAreas, path));
    EXPECT_EQ(path.status, NavPath::Status::Complete);
    EXPECT_THAT(path.corners.back(), IsNear(Vec3{30, kKerb, 6}, 0.1f));
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        // Raised by one unit, the line clears the kerbs but would still hit the building.
        const Vec3 from = path.corners[i - 1] + kUp, to = path.corners[i] + kUp;
        EXPECT_FALSE(Physics::Linecast(from, to, kAllLayers));
        length += Distance(from, to);
    }
    // Round the near corners the way is at least 22.8 units, and round the far side over 43, so
    // this also rules out the long way.
    EXPECT_LT(length, 27) << testing::PrintToString(path.corners);
}

TEST_F(NavigationTest, AreasDecideWhetherAPathIsCompletePartialOrInvalid) {
    const Vec3 from{-20, 0, 20}, behindTheFence{-20, 0, 40};
    // The fence closes the pavement, but the road leads past its end.
    NavMesh::FindPath(from, behindTheFence, kAllAreas, path);
    EXPECT_EQ(path.status, NavPath::Status::Complete);

    // On the pavement alone the goal cannot be reached, so the path stops short of the fence at z
    // = 30 and still counts as found.
    EXPECT_TRUE(NavMesh::FindPath(from, behindTheFence, kPavementMask, path));
    EXPECT_EQ(path.status, NavPath::Status::Partial);
    EXPECT_LT(path.corners.back().z, 30);

    // The start is on the pavement, far from any road, so there is no path, and the corners of the
    // last one must be cleared.
    EXPECT_FALSE(NavMesh::FindPath(from, behindTheFence, kRoadMask, path));
    EXPECT_TRUE(path.corners.empty());

    NavMesh::Install(nullptr);
    EXPECT_FALSE(NavMesh::FindPath(from, behindTheFence, kAllAreas, path));
}

TEST_F(NavigationTest, TwinBakesAreAlike) {
    EXPECT_TRUE(BakeNavMesh(geometry, settings)->tiles == BakeNavMesh(geometry, settings)->tiles);
}

TEST_F(NavigationTest, AnAgentOnlyOffersAVelocityAndKeepsItsObjectOnTheMesh) {
    Object& object = At({12, 1, 0});
    NavAgent& agent = object.Add<NavAgent>();
    agent.heightOffset = 0.5f;
    agent.SetDestination({12, 0, 8});
    EXPECT_TRUE(agent.IsPathPending());
    // Time for the path to be found. Nothing applies the velocity, so the object stays at x = 12
    // and is merely set to the height of the mesh plus the offset.
    RunFrames(30);
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_THAT(agent.DesiredVelocity(), IsNear(kForward * agent.speed, 0.5f));
    EXPECT_THAT(object.Position(), IsNear(Vec3{12, kKerb + 0.5f, 0}, 0.06f));
    agent.SetStopped(true);
    EXPECT_EQ(agent.DesiredVelocity(), Vec3{0});

    for (int i = 0; i < 60; ++i) {
        // Pushes 12 units in all towards the wall at x = 15, but the agent holds its object at the
        // edge of the mesh.
        object.Move(kRight * 0.2f);
        RunFrames();
    }
    EXPECT_NEAR(object.Position().x, 14.5f, 0.4f);

    EXPECT_TRUE(agent.Warp({-30, 2, 0}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.Warp({500, 0, 0}));
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
}

TEST_F(NavigationTest, AWalkerCrossesKerbsRoundsTheBuildingAndArrives) {
    NavAgent& agent = Walker({-10, 0, 0});
    agent.speed = 1.5f;
    const Vec3 goal{30, kKerb, 0};
    // 45 seconds at 1.5 allow 67 units, and the way round the building takes about 48.
    EXPECT_THAT(Walk(agent, goal, 45).back(), IsNear(goal, 0.5f));
    EXPECT_EQ(agent.DesiredVelocity(), Vec3{0});
}

TEST_F(NavigationTest, ACrowdAllArrivesAcrossTilesAndKerbs) {
    std::vector<NavAgent*> crowd;
    std::vector<Vec3> goals;
    for (int i = 0; i < 20; ++i) {
        // Starts run up along z while goals run down, so the walkers have to cross each other's
        // ways.
        crowd.push_back(&Walker({-45 + i % 5 * 7, 0, -45 + i * 4.6f}));
        goals.push_back({45 - i % 3 * 4, 0, 45 - i * 4.6f});
        crowd.back()->SetDestination(goals.back());
    }
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // Everyone gets a velocity before the shared frame runs.
        for (NavAgent* agent : crowd) Drive(*agent);
        RunFrames();
    }
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        EXPECT_THAT(crowd[i]->Owner().Position(), IsNear(goals[i], 1)) << "walker " << i;
    }
}

TEST_F(NavigationTest, AWalkerGivesWayToAnObstacleAndToAnotherAgent) {
    const Vec3 bystander{-20, kKerb, 4};
    At(bystander).Add<NavAgent>();
    const Vec3 player{-20, kKerb, 0};
    At(player).Add<NavObstacle>();
    // The obstacle and the other agent both stand on the straight line to the goal, so he has to
    // leave it twice and still arrive in time.
    const std::vector<Vec3> trail = Walk(Walker({-20, 0, -8}), {-20, 0, 8}, 7);
    for (const Vec3& place : trail) {
        ASSERT_GT(Distance(place, player), 0.8f);
        ASSERT_GT(Distance(place, bystander), 0.7f);
    }
    EXPECT_NEAR(trail.back().z, 8, 0.5f);
}

}  // namespace
}  // namespace platform
