/*
 * Checks that traffic can use the road graph built from the plan: that every lane leads on to
 * every road, and that a simulated car can take the turns. The fixture lists one lane per
 * permitted direction, after loading the scene, since that is what fills the graph. Follow lists
 * the waypoints of a lane, Choices reads the ways on from the junction at their end, and Drive
 * steers along two lanes joined together.
 */
#include <map>
#include <set>

#include "content/city/plan/Plan.h"
#include "content/city/roads/RoadGraph.h"
#include "population/roads/Node.h"
#include "population/roads/WaysControl.h"
#include "support/WorldTest.h"

namespace content::city {
namespace {

/// A road and the direction in which it is driven, known by the waypoint where it is entered.
using Lane = Object*;

/// The waypoints of a lane, and then its junction.
std::vector<Object*> Follow(Lane lane) {
    // A lane entered at the waypoint named 1 is driven through nextNode; one entered at the other
    // end goes through previousNode.
    const bool forwards = std::stoi(lane->Name()) == 1;
    std::vector<Object*> route{lane};
    // A junction has no Node, which ends the loop with the junction as the last entry.
    while (const Ref<Node> node = route.back()->Get<Node>()) {
        route.push_back(&*(forwards ? node->nextNode : node->previousNode));
    }
    return route;
}

/// The ways that a driver may draw at the lane's end.
std::vector<Lane> Choices(Lane lane) {
    const std::vector<Object*> route = Follow(lane);
    const WaysControl& junction = *route.back()->Get<WaysControl>();
    std::vector<Lane> choices;
    for (int way = 1; way <= junction.ways; ++way) {
        // The last waypoint before the junction is where this same road is entered the other way,
        // so leaving it out forbids turning back.
        if (&*junction.Way(way) != route.end()[-2]) choices.push_back(&*junction.Way(way));
    }
    return choices;
}

/// Steers a car along the route as traffic does. Returns how far it got before it left the road.
size_t Drive(const std::vector<Object*>& route) {
    constexpr float kStride = 0.5f;
    constexpr float kNose = 2.2f;
    constexpr float kHalfWidth = 0.9f;
    constexpr float kTightestTurn = 5.5f;
    const float offset = route[0]->Get<Node>()->widthDistance;
    Quat heading = LookRotation(route[1]->Position() - route[0]->Position());
    Vec3 car = route[0]->Position() + heading * kRight * offset;
    size_t next = 1;
    for (int step = 0; step < 1000 && next < route.size(); ++step) {
        const Vec3 target = Inverse(heading) * (route[next]->Position() - car);
        // Aims for a point to the right of the waypoint, in the car's own frame. Being 20 degrees
        // off gives half lock, 40 or more gives full lock.
        const float steer = Clamp(Degrees(std::atan2(target.x + offset, target.z)) / 40, -1, 1);
        // At full lock, an arc of 0.5 on a circle of radius 5.5 turns the car by 0.5 / 5.5
        // radians, about 5.2 degrees.
        heading = heading * Euler(0, Degrees(steer * kStride / kTightestTurn), 0);
        car += heading * kForward * kStride;
        // The negative margin keeps the car's centre 0.9 inside the edge of the road, so that its
        // sides stay on it too.
        if (!CityPlan().IsOnRoad(FromAbove(car), -kHalfWidth)) break;
        const float arrival = route[next]->Get<Node>() ? 10 : 11;
        if (Distance(car + heading * kForward * kNose, route[next]->Position()) < arrival) ++next;
    }
    return next;
}

class RoadGraphTest : public WorldTest {
protected:
    RoadGraphTest() {
        Scenes::Define({{"Roads", [this](Scene& scene) { graph.emplace(BuildRoadGraph(scene)); }}});
        Scenes::Load(0);
        RunFrames(2);
        for (int i = 0; i < std::ssize(plan.roads); ++i) {
            lanes.push_back(&graph->EndOf(i, plan.roads[i].from));
            if (!plan.roads[i].oneWay) lanes.push_back(&graph->EndOf(i, plan.roads[i].to));
        }
    }

    const Plan& plan = CityPlan();
    std::optional<RoadGraph> graph;
    std::vector<Lane> lanes;
};

TEST_F(RoadGraphTest, EveryRoadIsReachedFromEveryLaneAndNoneAgainstItsTraffic) {
    for (int i = 0; i < std::ssize(plan.roads); ++i) {
        for (const Ref<Node>& node : graph->paths.Child(i)->GetAllInChildren<Node>()) {
            EXPECT_EQ(node->mode, plan.roads[i].oneWay ? Node::kOneWay : Node::kTwoWay);
        }
    }
    std::map<Lane, std::vector<Lane>> choices;
    for (Lane lane : lanes) choices[lane] = Choices(lane);
    for (Lane start : lanes) {
        std::vector<Lane> open{start};
        std::set<Lane> seen;
        std::set<int> roads;
        while (!open.empty()) {
            const Lane lane = open.back();
            open.pop_back();
            if (!seen.insert(lane).second) continue;
            // The map has entries for permitted lanes only, so a missing key means that a way
            // leads into a one-way road from its exit.
            ASSERT_TRUE(choices.contains(lane)) << lane->Parent()->Name() << " is one-way";
            ASSERT_FALSE(choices[lane].empty()) << lane->Parent()->Name() << " is a dead end";
            roads.insert(lane->Parent()->Id());
            open.insert(open.end(), choices[lane].begin(), choices[lane].end());
        }
        ASSERT_EQ(roads.size(), plan.roads.size()) << "from " << start->Parent()->Name();
    }
}

TEST_F(RoadGraphTest, ACarTakesEveryTurnWithoutTouchingTheKerb) {
    for (Lane lane : lanes) {
        for (Lane onward : Choices(lane)) {
            std::vector<Object*> route = Follow(lane);
            // Keeps the last three waypoints and the junction, then adds the first four entries of
            // the next lane; Drive must get past all eight.
            route.erase(route.begin(), route.end() - 4);
            std::copy_n(Follow(onward).begin(), 4, std::back_inserter(route));
            ASSERT_EQ(Drive(route), route.size())
                << lane->Parent()->Name() << " into " << onward->Parent()->Name();
        }
    }
}

}  // namespace
}  // namespace content::city
