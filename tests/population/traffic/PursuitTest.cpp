/*
 * Sends police cars through the full city after a player who stands beside the road, and counts
 * how many come close enough for a crew to get out. The scene is loaded once and serves 30 chases
 * in turn, each with a new place for the player, a new start and the next kind of police car.
 * Single failures are accepted, as the places are random; at least 20 arrivals are required.
 */
#include "content/city/City.h"
#include "content/city/roads/RoadGraph.h"
#include "content/scenes/CollisionLayers.h"
#include "population/spawning/DestroyGameObject.h"
#include "vehicles/handling/TestTrack.h"

namespace {

using PursuitTest = WorldTest;

TEST_F(PursuitTest, MostPursuersFindTheirWayRoundTheBlocksToThePlayer) {
    std::vector<Ref<Node>> waypoints;
    Ref<Object> player;
    const auto build = [&](Scene& scene) {
        content::SetUpCollisionLayers();
        content::BuildCity(scene);
        waypoints = content::BuildRoadGraph(scene).paths.GetAllInChildren<Node>();
        player = scene.Add("Player");
        player->SetTag(tags::kPlayer);
        AddHubInAChase(scene.Add("Hub"));
    };
    Scenes::Define({{"Streets", build}});
    Scenes::Load(0);
    RunFrames(2);

    constexpr int kChases = 30;
    int arrivals = 0;
    for (int chase = 0; chase < kChases; ++chase) {
        player->SetPosition(Random().Pick(waypoints)->Owner().ToWorldPoint(kRight * 9.0f));
        const auto gapTo = [&](const Object& object) {
            return Distance(object.Position(), player->Position());
        };
        Ref<Object> start;
        // Picks again until the start lies 40 to 80 from the player in a straight line. The loop
        // has no limit, so it relies on the graph having a waypoint in that ring.
        while (!start || gapTo(*start) < 40 || gapTo(*start) > 80) {
            start = Random().Pick(waypoints)->Owner();
        }
        Object& car = models::kForces[chase % models::kForces.size()].Spawn(start->WorldPose());
        car.Get<AIVehicle>()->Init();
        // A pursuer that strays far off would be put back in a pool, which this street has not.
        car.Get<Corvane::DestroyGameObject>()->SetEnabled(false);
        // This is where a crew gets out.
        const auto hasArrived = [&] { return gapTo(car) < 18.7f; };
        // Looks every 0.2 seconds, 200 times at most, which gives each pursuer 40 seconds.
        for (int look = 0; look < 200 && !hasArrived(); ++look) RunSeconds(0.2f);
        arrivals += hasArrived();
        // Each car is removed before the next chase, so that it cannot stand in the way of a later
        // one.
        car.DestroyNow();
    }
    EXPECT_GE(arrivals, kChases * 2 / 3);
}

}  // namespace
