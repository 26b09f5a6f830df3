/*
 * Answers geometric questions about the finished plan, and makes the plan itself on the first call
 * of CityPlan. The tests lean on rules of the data: patches are convex and anticlockwise, roads
 * run along the axes, and the coast goes once round the origin.
 */
#include "content/city/plan/Plan.h"

#include "content/city/plan/Planner.h"

namespace content::city {
namespace {

constexpr std::uint64_t kCitySeed = 1847;

/// A beach from its top down: x is metres out to sea, y the height there.
constexpr std::array<Vec2, 5> kBeachProfile{
    {{0, kLandHeight}, {24, -0.7f}, {42, kSeaLevel}, {62, -4.2f}, {95, kSeaBed}}};

}  // namespace

bool Patch::Contains(Vec2 point) const {
    for (size_t i = 0; i < outline.size(); ++i) {
        // A negative product puts the point to the right of this edge, which is outside. A point
        // on an edge counts as inside.
        if (Cross2(outline[(i + 1) % outline.size()] - outline[i], point - outline[i]) < 0)
            return false;
    }
    return true;
}

Vec3 CoastPoint::ShoreAt(float height) const {
    // Finds the stretch of the profile that holds `height`. At -1.35, halfway from -0.7 to -2,
    // `out` is halfway from 24 to 42, so 33 metres before `spread` scales it.
    size_t lower = 1;
    while (lower + 1 < kBeachProfile.size() && height < kBeachProfile[lower].y) ++lower;
    const Vec2 from = kBeachProfile[lower - 1];
    const Vec2 to = kBeachProfile[lower];
    const float out = Lerp(from.x, to.x, InverseLerp(from.y, to.y, height));
    return AtHeight(top + Normalize(top) * out * spread, height);
}

bool Plan::IsOnRoad(Vec2 point, float margin) const {
    const float reach = kRoadWidth / 2 + margin;
    for (const Road& road : roads) {
        const Vec2 a = FromAbove(junctions[road.from].centre);
        const Vec2 b = FromAbove(junctions[road.to].centre);
        if (Grown({glm::min(a, b), glm::max(a, b)}, reach).Contains(point)) return true;
    }
    // Between two roads at right angles, the rounded kerb gives up a corner of the pavement.
    for (const Junction& junction : junctions) {
        const Vec2 offset = point - FromAbove(junction.centre);
        if (std::max(std::abs(offset.x), std::abs(offset.y)) > kJunctionReach) continue;
        const auto has = [&](Compass side) {
            return junction.roads[static_cast<int>(side)] != kNone;
        };
        // The kerb's arc is centred 14 metres out on both axes. An offset of (8, 8) is 8.5 metres
        // from there, beyond the radius of 7, and so on the road; (10, 10) is 5.7 away and on the
        // pavement.
        return has(offset.x > 0 ? Compass::East : Compass::West) &&
               has(offset.y > 0 ? Compass::North : Compass::South) &&
               Distance(glm::abs(offset), Vec2{kJunctionReach}) > kKerbRadius - margin;
    }
    return false;
}

float Plan::DistanceInland(Vec2 point) const {
    const Vec2 ray = point == Vec2{0} ? Vec2{1, 0} : Normalize(point);
    for (size_t i = 0; i < coast.size(); ++i) {
        const Vec2 a = coast[i].top;
        const Vec2 b = coast[(i + 1) % coast.size()].top;
        if (Cross2(a, ray) >= 0 && Cross2(ray, b) >= 0) {
            // The ray's length up to this edge, less the point's own distance. For an edge from
            // (100, -50) to (100, 50) and the point (30, 0), it is 10000 / 100 - 30 = 70.
            return Cross2(a, b) / Cross2(ray, b - a) - Length(point);
        }
    }
    return 0;
}

const Plan& CityPlan() {
    static const Plan plan = Planner{kCitySeed}.Make();
    return plan;
}

}  // namespace content::city
