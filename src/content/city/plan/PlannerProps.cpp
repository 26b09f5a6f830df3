/*
 * Places the city's traffic lights, street furniture, trees and parasols. Traffic lights go
 * straight into plan.props; the rest is queued by Offer and then tested by HasRoomFor in the order
 * it was offered, so the earlier of two clashing offers wins. Props offered before PlaceProps runs
 * are in the same queue and so come ahead of the ones offered here. The plan's buildings, blocks,
 * roads, junctions and coast have to be in place first, because spots are chosen and refused by
 * reading them.
 */
#include "content/city/Places.h"
#include "content/city/plan/Planner.h"

namespace content::city {
namespace {

using enum PropKind;

/// From a road's centre line to the row of posts and trees along its kerb.
constexpr float kKerbRow = kRoadWidth / 2 + 1;
constexpr float kPropGap = 1.4f;
constexpr float kTreeGap = 5;

struct StreetStyle {
    PropKind lamp = StreetLamp;
    std::optional<PropKind> tree;
    bool busy = false;
};

StreetStyle StyleOf(District district) {
    switch (district) {
        case District::Downtown: return {StreetLamp, Poplar, true};
        case District::Midtown: return {StreetLamp, RoundTree, true};
        case District::OldTown: return {Lantern, {}, true};
        case District::Suburb: return {StreetLamp, RoundTree};
        case District::Park: return {Lantern};
        case District::Beach: return {StreetLamp, Palm, true};
        case District::Docks:
        // These two take the defaults: street lamps, no trees and not busy.
        case District::Depot: break;
    }
    return {};
}

// Relies on the order of PropKind: a kind declared before Palm counts as a tree and gets a tree's
// wider spacing and random size.
bool IsTree(PropKind kind) {
    return kind <= Palm;
}

// Measured clockwise from +y: (1, 0) gives 90, and (-1, 0) gives -90, which wraps to 270.
float YawAlong(Vec2 direction) {
    return Repeat(Degrees(std::atan2(direction.x, direction.y)), 360);
}

// A point inside a kerb clamps to itself and scores 0, so its own block wins; on a tie the first
// block does. The plan must hold at least one block, since std::ranges::min needs a non-empty
// range.
District NearestDistrict(const Plan& plan, Vec2 point) {
    return std::ranges::min(plan.blocks, {},
                            [&](const Block& block) {
                                return Distance(point,
                                                glm::clamp(point, block.kerb.min, block.kerb.max));
                            })
        .district;
}

}  // namespace

void Planner::PlaceProps() {
    PlaceTrafficLights();
    for (const Road& road : plan.roads) {
        for (float hand : {-1.0f, 1.0f}) FurnishKerb(road, hand);
    }
    for (const Block& block : plan.blocks) PlantBlock(block);
    PlantCoast();
    FurnishBeaches();
    AcceptOfferedProps();
}

/// Each post stands on the right of the traffic that it faces.
void Planner::PlaceTrafficLights() {
    for (int index = 0; index < std::ssize(plan.junctions); ++index) {
        const Junction& junction = plan.junctions[index];
        if (!junction.hasLights) continue;
        for (Compass side : kCompass) {
            // A side without a road needs no post, and neither does a one-way road that leads
            // away, as no traffic arrives by it.
            const int road = junction.roads[static_cast<int>(side)];
            if (road == kNone || (plan.roads[road].oneWay && plan.roads[road].to != index))
                continue;
            const Vec2 point = FromAbove(junction.centre) +
                               DirectionOf(side) * (kJunctionReach + 4) +
                               DirectionOf(Turned(side, -1)) * kKerbRow;
            plan.props.push_back(
                {TrafficLight, AtHeight(point, kLandHeight), YawOf(side), 1, index, road});
        }
    }
}

/// `hand` is 1 for the right of the road and -1 for the left. The two sides are staggered.
void Planner::FurnishKerb(const Road& road, float hand) {
    // Multiplying by `hand` turns `along` round as well as `outwards`, which gives the stagger. On
    // a road running towards +y the right-hand lamps stand at -26 and 10 from the middle, the
    // left-hand ones at 26 and -10.
    const Vec2 along = FromAbove(Normalize(road.end - road.start)) * hand;
    const Vec2 outwards{along.y, -along.x};
    const Vec2 middle = FromAbove(road.start + road.end) * 0.5f + outwards * kKerbRow;
    const float yaw = YawAlong(-outwards);
    const StreetStyle style = StyleOf(NearestDistrict(plan, middle));
    // Offsets along one kerb are -26, -20, -12, -6, 10, 12 and 21. The closest pair, lamp and bin,
    // is 2 apart, which clears kPropGap, so a kerb's own props do not push each other out.
    for (float at : {-26.0f, 10.0f}) Offer(style.lamp, middle + along * at, yaw);
    if (style.tree) {
        for (float at : {-12.0f, 21.0f}) Offer(*style.tree, middle + along * at + outwards * 0.2f);
    }
    if (random.Chance(0.3f)) Offer(Hydrant, middle + along * -20.0f, yaw);
    if (!style.busy) return;
    if (random.Chance(0.5f)) Offer(Bin, middle + along * 12.0f, yaw);
    if (random.Chance(0.5f))
        Offer(random.Chance(0.6f) ? Bench : NewsBox, middle - along * 6.0f, yaw);
}

void Planner::PlantBlock(const Block& block) {
    const auto scatter = [&](int tries, std::initializer_list<PropKind> kinds) {
        for (int i = 0; i < tries; ++i) {
            const Vec2 point = RandomPointIn(Grown(block.Lots(), -3));
            // A refused point still uses up its try, so `tries` is an upper limit and not a count
            // of plants.
            if (IsPatched(point) || IsReserved(RectAround(point, Vec2{2}))) continue;
            // A kind listed twice is twice as likely: two of the park's five entries are
            // RoundTree, so 40% of its picks. Int must leave out its upper bound, as size() is one
            // past the last entry.
            Offer(kinds.begin()[random.Int(0, static_cast<int>(kinds.size()))], point);
        }
    };
    switch (block.district) {
        case District::Park: return scatter(150, {RoundTree, RoundTree, Pine, Poplar, Bush});
        case District::Suburb: return scatter(22, {RoundTree, Pine, Poplar, Bush});
        case District::Midtown: return scatter(8, {RoundTree, Bush});
        case District::OldTown: return scatter(5, {RoundTree});
        case District::Beach: return scatter(18, {Palm, Palm, Bush});
        case District::Docks: return scatter(10, {Barrel});
        case District::Downtown:
        case District::Depot: return;
    }
}

/// Pines on the northern shores, palms on the southern.
void Planner::PlantCoast() {
    constexpr int kTries = 2200;
    constexpr float kPalmsSouthOf = -290;
    for (int i = 0; i < kTries; ++i) {
        const Vec2 point = RandomPointIn({Vec2{-450}, Vec2{450}});
        const bool inBlock = std::ranges::any_of(
            plan.blocks, [&](const Block& block) { return block.kerb.Contains(point); });
        if (inBlock || plan.DistanceInland(point) < 4 || plan.IsOnRoad(point, kPavementWidth + 2) ||
            IsReserved(RectAround(point, Vec2{8})) || IsPatched(point)) {
            continue;
        }
        const PropKind tree = point.y < kPalmsSouthOf ? Palm
                              : random.Chance(0.6f)   ? Pine
                                                      : RoundTree;
        // Bushes replace a fifth of either choice, so north of the line the mix is 48% pines, 32%
        // round trees and 20% bushes.
        Offer(random.Chance(0.2f) ? Bush : tree, point);
    }
}

void Planner::FurnishBeaches() {
    for (const CoastPoint& point : plan.coast) {
        if (point.spread < 0.95f) continue;
        const bool resort = point.top.y < -300;
        for (int i = 0; i < (resort ? 2 : 1); ++i) {
            const Vec3 spot = point.ShoreAt(random.Float(-0.9f, -0.1f));
            // Keeps parasols off the pier, which runs from x -6 to 6; HasRoomFor would not,
            // because it ignores piers.
            if (std::abs(spot.x) > 10) Offer(Parasol, FromAbove(spot), 0, spot.y);
        }
    }
}

// Random turns and sizes are drawn when a prop is offered, not when it is accepted, so a refusal
// does not shift later draws. For trees, bushes and parasols the `yaw` passed in is overwritten.
void Planner::Offer(PropKind kind, Vec2 point, float yaw, float height) {
    Prop prop{kind, AtHeight(point, height), yaw};
    if (IsTree(kind) || kind == Bush || kind == Parasol) prop.yaw = random.Float(0, 360);
    if (IsTree(kind) || kind == Bush) prop.size = random.Float(0.85f, 1.25f);
    offered.push_back(prop);
}

void Planner::AcceptOfferedProps() {
    for (const Prop& prop : offered) {
        if (HasRoomFor(prop)) plan.props.push_back(prop);
    }
}

// Patches and reserved ground are not tested here, so sites can offer props on them; the
// scattering code tests those itself.
bool Planner::HasRoomFor(const Prop& prop) const {
    const Vec2 point = FromAbove(prop.position);
    const float reach = IsTree(prop.kind) ? 2.2f : 0.7f;
    const auto building = [&](const Building& other) {
        // Piers are let through so that lanterns can stand on their decks.
        return other.kind != BuildingKind::Pier && Grown(other.footprint, reach).Contains(point);
    };
    const auto neighbour = [&](const Prop& other) {
        // Two trees 4 apart clash, as 16 is less than 25, while a bench 2 from a tree is fine, as
        // 4 is more than 1.96.
        const float gap = IsTree(prop.kind) && IsTree(other.kind) ? kTreeGap : kPropGap;
        return SqrDistance(other.position, prop.position) < gap * gap;
    };
    const auto place = [&](const NamedPlace& named) {
        return Distance(named.place.position, prop.position) < named.radius + reach;
    };
    const auto drive = [&](const Rect& area) { return area.Contains(point); };
    return std::ranges::none_of(plan.buildings, building) &&
           std::ranges::none_of(plan.props, neighbour) &&
           std::ranges::none_of(places::All(), place) &&
           std::ranges::none_of(places::kDriveways, drive);
}

}  // namespace content::city
