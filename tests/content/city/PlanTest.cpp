/*
 * Checks the city plan as plain data, without building a scene. The road test searches the graph
 * of junctions from every lane that may be driven; the others compare points and rectangles on the
 * ground as seen from above. Shrinking a rectangle by 0.01 before an overlap test lets neighbours
 * share an edge.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/city/plan/Plan.h"

namespace content::city {
namespace {

/// A road, and the junction that a car on it is heading for.
using Leg = std::pair<int, int>;

/// Everywhere a driver can get to who never turns back or enters a one-way road at its end.
std::set<int> RoadsReachedFrom(const Plan& plan, Leg first) {
    // A leg is a road with a direction, so a road may be visited twice, once each way. Pushing
    // only the legs that are new to this set ends the search even where roads form a ring.
    std::set<Leg> seen{first};
    std::set<int> roads;
    for (std::vector<Leg> open{first}; !open.empty();) {
        const auto [road, junction] = open.back();
        open.pop_back();
        roads.insert(road);
        for (int next : plan.junctions[junction].roads) {
            // A junction may have empty slots, marked kNone; skipping the road just driven rules
            // out turning back.
            if (next == kNone || next == road) continue;
            if (!plan.roads[next].CanBeEnteredFrom(junction)) continue;
            const Leg leg{next, plan.roads[next].OtherEnd(junction)};
            if (seen.insert(leg).second) open.push_back(leg);
        }
    }
    return roads;
}

TEST(CityPlan, EveryRoadIsReachedFromEveryLaneWithoutTurningBack) {
    const Plan& plan = CityPlan();
    EXPECT_GE(std::ranges::count(plan.roads, true, &Road::oneWay), 4);
    for (int index = 0; index < std::ssize(plan.roads); ++index) {
        const Road& road = plan.roads[index];
        for (int from : {road.from, road.to}) {
            if (!road.CanBeEnteredFrom(from)) continue;
            EXPECT_EQ(RoadsReachedFrom(plan, {index, road.OtherEnd(from)}).size(),
                      plan.roads.size())
                << "road " << index << " from junction " << from;
        }
    }
}

TEST(CityPlan, NothingStandsOnARoad) {
    const Plan& plan = CityPlan();
    for (const Prop& prop : plan.props) {
        EXPECT_FALSE(plan.IsOnRoad(FromAbove(prop.position), 0.5f))
            << "prop at " << prop.position.x << ", " << prop.position.z;
    }
    for (const Road& road : plan.roads) {
        const Vec2 a = FromAbove(plan.junctions[road.from].centre);
        const Vec2 b = FromAbove(plan.junctions[road.to].centre);
        // For a road along an axis, the box between the two centres has no width until it is
        // grown. A road of width 10 gets 5 plus the pavement on each side, and as much again
        // beyond its ends.
        const Rect street =
            Grown({glm::min(a, b), glm::max(a, b)}, road.width / 2 + kPavementWidth);
        for (const Building& building : plan.buildings) {
            EXPECT_FALSE(building.footprint.Overlaps(Grown(street, -0.01f)))
                << "building at " << building.footprint.min.x << ", " << building.footprint.min.y;
        }
    }
}

TEST(CityPlan, NoTwoBuildingsShareTheirGround) {
    using enum BuildingKind;
    // These carry others, meet at corners, or leave the corners of their footprint open.
    constexpr std::array kMayOverlap{Pier, Railway, Knoll, Hedge, WireFence};
    std::vector<Rect> footprints;
    for (const Building& building : CityPlan().buildings) {
        // What starts above the ground takes up none of it, so its footprint may lie over another.
        if (building.base > 0 || std::ranges::count(kMayOverlap, building.kind) > 0) continue;
        const Rect inner = Grown(building.footprint, -0.01f);
        EXPECT_TRUE(
            std::ranges::none_of(footprints, [&](Rect other) { return other.Overlaps(inner); }))
            << inner.Centre().x << ", " << inner.Centre().y;
        footprints.push_back(inner);
    }
}

TEST(CityPlan, TheCoastGoesOnceRoundTheOutermostPavement) {
    const Plan& plan = CityPlan();
    for (size_t i = 0; i < plan.coast.size(); ++i) {
        const Vec2 a = plan.coast[i].top;
        const Vec2 b = plan.coast[(i + 1) % plan.coast.size()].top;
        // The cross product of neighbouring points is positive while the coast keeps turning the
        // same way round the origin: from (1, 0) to (0, 1) it is 1, and on the way back -1.
        EXPECT_GT(a.x * b.y, a.y * b.x) << "doubles back at " << a.x << ", " << a.y;
        EXPECT_FALSE(plan.IsOnRoad(a, kPavementWidth + 1)) << a.x << ", " << a.y;
    }
    for (Vec2 corner : plan.ringRoad) EXPECT_GT(plan.DistanceInland(corner), kJunctionReach);
}

}  // namespace
}  // namespace content::city
