/*
 * Turns a small letter map into roads, junctions and blocks, and a ring of points into the coast.
 * Neighbouring cells that are not one block get a road along the edge between them, so roads and
 * blocks both follow from AreOneBlock. LayStreets must add the roads before it counts them for the
 * lights or traces the ring road, which starts at junction 0. Roads and junctions refer to each
 * other by index, so neither list may be reordered. LayCoast works apart from this, from its own
 * table.
 */
#include <string_view>

#include "content/city/plan/Planner.h"

namespace content::city {
namespace {

constexpr int kCells = 8;

/// The island from above, one letter to a cell of the grid. Neighbours with the same small letter
/// form one block, with no road between them.
constexpr std::array<std::string_view, kCells> kMap{
    "..OOOMaa",  //
    ".OOOOMaa",  //
    "SSOOTMMM",  //
    "SSMtTTMD",  //
    "SSMtTTMD",  //
    "SSppTMDd",  //
    ".SppBBDd",  //
    "..BBBB..",
};

struct Legend {
    char letter;
    District district;
    Surface ground;
};

// Capitals only, as BlockFrom raises the map's letter before it searches. Each letter on the map
// needs an entry, since the match is used straight away.
constexpr std::array<Legend, 8> kLegend{{
    {'T', District::Downtown, Surface::Paving},
    {'M', District::Midtown, Surface::Grass},
    {'O', District::OldTown, Surface::Cobbles},
    {'S', District::Suburb, Surface::Grass},
    {'D', District::Docks, Surface::Concrete},
    {'P', District::Park, Surface::Grass},
    {'B', District::Beach, Surface::Grass},
    {'A', District::Depot, Surface::Concrete},
}};

/// Traffic runs from the first point to the second.
constexpr std::array<std::array<Vec2, 2>, 4> kOneWayStreets{{
    {{{96, -96}, {96, 96}}},
    {{{192, 96}, {192, -96}}},
    {{{0, 288}, {-192, 288}}},
    {{{-288, -96}, {-288, 96}}},
}};

constexpr float kBeach = 1;
constexpr float kRocks = 0.15f;
constexpr float kQuay = 0;

/// The coast is a smooth curve through these, but straight from one quay point to the next.
constexpr CoastPoint kCoastline[]{
    {{450, -320}, kQuay},   {{450, 110}, kQuay},    {{446, 160}, kRocks},   {{424, 215}, kBeach},
    {{428, 280}, kBeach},   {{452, 350}, kRocks},   {{438, 430}, kRocks},   {{360, 446}, kRocks},
    {{270, 420}, kBeach},   {{170, 418}, kBeach},   {{80, 442}, kRocks},    {{10, 420}, kQuay},
    {{-160, 420}, kQuay},   {{-215, 432}, kRocks},  {{-285, 396}, kRocks},  {{-368, 412}, kRocks},
    {{-410, 384}, kRocks},  {{-388, 318}, kRocks},  {{-376, 262}, kBeach},  {{-424, 210}, kRocks},
    {{-440, 125}, kRocks},  {{-414, 40}, kBeach},   {{-416, -55}, kBeach},  {{-446, -145}, kRocks},
    {{-430, -228}, kRocks}, {{-372, -285}, kBeach}, {{-326, -345}, kBeach}, {{-262, -392}, kBeach},
    {{-190, -408}, kBeach}, {{-95, -402}, kBeach},  {{0, -402}, kBeach},    {{95, -402}, kBeach},
    {{185, -408}, kBeach},  {{268, -412}, kRocks},  {{345, -378}, kRocks},  {{415, -362}, kRocks},
};
constexpr int kCoastSteps = 5;

// Row 0 of the map is the north edge, so y is flipped: cell {2, 0} reads the last row and gives
// 'B'. Outside the grid counts as sea, so callers may ask about any neighbour.
char LetterAt(IVec2 cell) {
    const bool inside = cell.x >= 0 && cell.x < kCells && cell.y >= 0 && cell.y < kCells;
    return inside ? kMap[kCells - 1 - cell.y][cell.x] : '.';
}

bool IsLand(IVec2 cell) {
    return LetterAt(cell) != '.';
}

// Capitals never join, even with an equal neighbour. Sea does join sea, which keeps roads out of
// open water.
bool AreOneBlock(IVec2 a, IVec2 b) {
    return LetterAt(a) == LetterAt(b) && !std::isupper(LetterAt(a));
}

/// The south-west corner of a cell.
Vec2 CornerPoint(IVec2 corner) {
    return Vec2{corner - kCells / 2} * kGridPitch;
}

// `first` must be the south-west cell of a land block; from a sea cell the loops would never end.
// It walks east, then north, so a block must be a rectangle: 'p' runs from {2, 1} to {3, 2}.
Block BlockFrom(IVec2 first) {
    IVec2 last = first;
    while (AreOneBlock(last, last + IVec2{1, 0})) ++last.x;
    while (AreOneBlock(last, last + IVec2{0, 1})) ++last.y;
    const auto legend = std::ranges::find(kLegend, std::toupper(LetterAt(first)), &Legend::letter);
    return {Grown({CornerPoint(first), CornerPoint(last + 1)}, -kRoadWidth / 2), legend->district,
            legend->ground};
}

/// Lays a road the way its traffic runs, if it is part of a one-way street.
void ApplyOneWayRule(Road& road) {
    for (const auto& [first, last] : kOneWayStreets) {
        const Rect street{glm::min(first, last), glm::max(first, last)};
        if (!street.Contains(FromAbove(road.start)) || !street.Contains(FromAbove(road.end))) {
            continue;
        }
        road.oneWay = true;
        // AddRoad lays roads only eastwards and northwards, so streets that run south or west are
        // turned here. Junctions and end points must swap together.
        if (glm::dot(last - first, FromAbove(road.end - road.start)) < 0) {
            std::swap(road.from, road.to);
            std::swap(road.start, road.end);
        }
    }
}

/// A Catmull-Rom curve from `b` to `c`, whose tangents a long neighbour cannot inflate.
Vec2 CurveBetween(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    const float length = Distance(b, c);
    const Vec2 leave = Normalize(Normalize(b - a) + Normalize(c - b)) * length;
    const Vec2 arrive = Normalize(Normalize(c - b) + Normalize(d - c)) * length;
    const float s = 1 - t;
    // At t = 0 this is exactly b and at t = 1 exactly c, so neighbouring pieces meet.
    return b * (s * s * (1 + 2 * t)) + c * (t * t * (1 + 2 * s)) + (leave * s - arrive * t) * s * t;
}

}  // namespace

void Planner::LayStreets() {
    // Goes one cell past the grid, so that land in the last row and column gets its north and east
    // roads. Only the cell with roads to both south and west makes a block, so a block of several
    // cells is added once.
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x) {
            const IVec2 cell{x, z};
            const bool roadToSouth = !AreOneBlock(cell, {x, z - 1});
            const bool roadToWest = !AreOneBlock(cell, {x - 1, z});
            if (roadToSouth) AddRoad(cell, Compass::East);
            if (roadToWest) AddRoad(cell, Compass::North);
            if (IsLand(cell) && roadToSouth && roadToWest) plan.blocks.push_back(BlockFrom(cell));
        }
    }
    constexpr float kBusyRadius = 230;
    for (Junction& junction : plan.junctions) {
        junction.hasLights = junction.RoadCount() >= 3 && Length(junction.centre) < kBusyRadius;
    }
    TraceRingRoad();
}

int Planner::JunctionAt(IVec2 corner) {
    const Vec3 centre = AtHeight(CornerPoint(corner), 0);
    const auto known = std::ranges::find(plan.junctions, centre, &Junction::centre);
    const int index = static_cast<int>(known - plan.junctions.begin());
    if (known == plan.junctions.end()) plan.junctions.push_back({centre});
    return index;
}

void Planner::AddRoad(IVec2 corner, Compass towards) {
    // Both junctions are looked up before a reference is taken, as JunctionAt may grow the list
    // and move its items.
    Road road{.from = JunctionAt(corner), .to = JunctionAt(corner + IVec2{DirectionOf(towards)})};
    Junction& from = plan.junctions[road.from];
    Junction& to = plan.junctions[road.to];
    const Vec3 reach = AtHeight(DirectionOf(towards), 0) * kJunctionReach;
    road.start = from.centre + reach;
    road.end = to.centre - reach;
    const int index = static_cast<int>(plan.roads.size());
    from.roads[static_cast<int>(towards)] = index;
    to.roads[static_cast<int>(Turned(towards, 2))] = index;
    ApplyOneWayRule(road);
    plan.roads.push_back(road);
}

/// Walks round the island from its first junction, always taking the road furthest to the right.
void Planner::TraceRingRoad() {
    // Junction 0 is corner {2, 0}, the west end of the southernmost road. The walk returns to it
    // heading south, so starting with that heading records its bend like the others.
    int at = 0;
    Compass heading = Compass::South;
    do {
        const Junction& junction = plan.junctions[at];
        Compass next = Turned(heading, 1);
        while (junction.roads[static_cast<int>(next)] == kNone) next = Turned(next, -1);
        if (next != heading) plan.ringRoad.push_back(FromAbove(junction.centre));
        heading = next;
        at = plan.roads[junction.roads[static_cast<int>(next)]].OtherEnd(at);
    } while (at != 0);
}

void Planner::LayCoast() {
    constexpr int kCount = std::size(kCoastline);
    // Adding kCount keeps index -1 valid: it becomes 35, the last of the 36 points.
    const auto point = [](int index) { return kCoastline[(index + kCount) % kCount]; };
    for (int i = 0; i < kCount; ++i) {
        const CoastPoint from = point(i);
        const CoastPoint to = point(i + 1);
        const bool straight = from.spread == kQuay && to.spread == kQuay;
        // Stops short of t = 1, which the next piece adds as its own start.
        for (int step = 0; step < kCoastSteps; ++step) {
            const float t = static_cast<float>(step) / kCoastSteps;
            const Vec2 top =
                straight ? Lerp(from.top, to.top, t)
                         : CurveBetween(point(i - 1).top, from.top, to.top, point(i + 2).top, t);
            plan.coast.push_back({top, SmoothStep(from.spread, to.spread, t)});
        }
    }
}

}  // namespace content::city
