#include "content/city/roads/RoadGraph.h"

#include "content/city/plan/Plan.h"
#include "platform/physics/BoxCollider.h"
#include "population/roads/Node.h"
#include "population/roads/SortPaths.h"
#include "population/roads/SortWays.h"
#include "population/roads/VehiclePath.h"
#include "population/roads/WaysControl.h"

namespace content {
namespace {

using namespace city;

/// Drivers take the next waypoint 10 m before this one. Much wider gaps would have them cut across
/// the kerb when they turn right.
constexpr float kWaypointGap = 14;
/// Vehicles are put down on waypoints, and rays look for the road below them.
constexpr Vec3 kLift{0, 0.4f, 0};
/// A waypoint is in view when a car in either of its lanes would be.
constexpr Vec3 kViewBox{10, 3, 8};

void LayPath(const RoadGraph& graph, Object& path, const Road& road) {
    const int gaps = RoundToInt(Distance(road.start, road.end) / kWaypointGap);
    for (int i = 0; i <= gaps; ++i) {
        const Vec3 position = Lerp(road.start, road.end, static_cast<float>(i) / gaps) + kLift;
        Object& waypoint = path.AddChild("Waypoint", position);
        waypoint.Add<BoxCollider>(kViewBox, kUp).SetTrigger(true);
        auto& node = waypoint.Add<Node>();
        node.widthDistance = road.laneOffset;
        if (i == 0) node.previousNode = graph.junctions.Child(road.from);
        if (i == gaps) node.nextNode = graph.junctions.Child(road.to);
    }
    path.Add<VehiclePath>().LinkWaypoints();
}

/// Drivers choose among the ways in use, so one-way roads that end here come after those: they are
/// only there for their lights.
void JoinRoads(const RoadGraph& graph, const Plan& plan, int index) {
    const Junction& junction = plan.junctions[index];
    auto& control = graph.junctions.Child(index)->Add<WaysControl>();
    control.TCActive = junction.hasLights;
    control.TrafficNumber = 1 + index % 2;
    int number = 0;
    const auto join = [&](bool enterable) {
        for (int side = 0; side < std::ssize(junction.roads); ++side) {
            const int road = junction.roads[side];
            if (road == kNone || plan.roads[road].CanBeEnteredFrom(index) != enterable) continue;
            // Opposite sides share a phase.
            control.trafficNumbers[side % 2] |= 1 << number;
            control.SetWay(++number, graph.EndOf(road, index), !plan.roads[road].oneWay);
        }
        return number;
    };
    const int waysOut = join(true);
    join(false);
    control.ways = waysOut;
}

}  // namespace

Object& RoadGraph::EndOf(int road, int junction) const {
    const Object& path = *paths.Child(road);
    return *path.Child(CityPlan().roads[road].from == junction ? 0 : path.ChildCount() - 1);
}

RoadGraph BuildRoadGraph(Scene& scene) {
    const Plan& plan = CityPlan();
    Object& root = scene.Add("Road graph");
    root.SetLayer(layers::kWaypoints);
    const RoadGraph graph{root.AddChild("Paths"), root.AddChild("Ways")};

    for (const Junction& junction : plan.junctions) {
        graph.junctions.AddChild("Way", junction.centre + kLift);
    }
    graph.junctions.Add<SortWays>().Sort();
    // Waypoints remember their path's name, so the paths are named first.
    for (size_t i = 0; i < plan.roads.size(); ++i) graph.paths.AddChild("Path");
    graph.paths.Add<SortPaths>().Sort();

    for (int i = 0; i < std::ssize(plan.roads); ++i) {
        LayPath(graph, *graph.paths.Child(i), plan.roads[i]);
    }
    for (int i = 0; i < std::ssize(plan.junctions); ++i) JoinRoads(graph, plan, i);
    return graph;
}

}  // namespace content
