#pragma once

#include <array>
#include <vector>

#include "content/city/plan/Measures.h"
#include "game/Prelude.h"

/// The city as plain data. Geometry, colliders, navigation, props, the road graph and the map
/// picture are all made from it. A Vec2 or Rect here is seen from above: its y is the world's z.
namespace content::city {

enum class District { Downtown, Midtown, OldTown, Suburb, Docks, Park, Beach, Depot };

enum class Compass { North, East, South, West };
inline constexpr std::array kCompass{Compass::North, Compass::East, Compass::South, Compass::West};

constexpr float YawOf(Compass side) {
    return 90.0f * static_cast<int>(side);
}
constexpr Vec2 DirectionOf(Compass side) {
    constexpr std::array<Vec2, 4> kDirections{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    return kDirections[static_cast<int>(side)];
}
/// After so many quarter turns to the right.
constexpr Compass Turned(Compass side, int quarters) {
    return static_cast<Compass>((static_cast<int>(side) + quarters) & 3);
}

constexpr Vec3 AtHeight(Vec2 point, float height) {
    return {point.x, height, point.y};
}
constexpr Vec2 FromAbove(Vec3 point) {
    return {point.x, point.z};
}
/// Shrinks for a negative margin.
inline Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}
inline Rect RectAround(Vec2 centre, Vec2 size) {
    return {centre - size * 0.5f, centre + size * 0.5f};
}

/// Positive when `b` points to the left of `a`.
constexpr float Cross2(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline constexpr int kNone = -1;

/// Two to four roads meet here; with two it is a bend or a straight joint.
struct Junction {
    Vec3 centre{0};
    /// Indices into `Plan::roads` by Compass, or kNone. A car may not leave by a one-way road that
    /// ends here: see `Road::CanBeEnteredFrom`.
    std::array<int, 4> roads{kNone, kNone, kNone, kNone};
    bool hasLights = false;

    int RoadCount() const { return 4 - static_cast<int>(std::ranges::count(roads, kNone)); }
};

/// A straight road between two neighbouring junctions. Nothing stands or parks on one.
struct Road {
    /// Indices into `Plan::junctions`. One-way traffic goes from `from` to `to`.
    int from = kNone;
    int to = kNone;
    /// The centre line, which stops kJunctionReach short of each junction's centre.
    Vec3 start{0};
    Vec3 end{0};
    float width = kRoadWidth;
    /// From the centre line to the middle of each of the two lanes.
    float laneOffset = 3;
    bool oneWay = false;

    bool CanBeEnteredFrom(int junction) const { return !oneWay || junction == from; }
    int OtherEnd(int junction) const { return junction == from ? to : from; }
};

enum class Surface { Paving, Cobbles, Grass, Concrete, Tarmac, Gravel, Pool, Court };

/// Land with roads all round it. Its rim is pavement.
struct Block {
    Rect kerb;
    District district = District::Midtown;
    /// What lies inside the pavement, wherever no patch does.
    Surface ground = Surface::Paving;

    Rect Lots() const { return Grown(kerb, -kPavementWidth); }
};

/// A path, yard, lawn or pool. Later patches cover earlier ones.
struct Patch {
    std::vector<Vec2> outline;  ///< Convex, anticlockwise.
    Surface surface = Surface::Paving;

    bool Contains(Vec2 point) const;
};

enum class BuildingKind {
    // Lived and worked in.
    Tower,
    Spire,
    GrandHotel,
    Apartments,
    Townhouse,
    Villa,
    BeachHotel,
    Warehouse,
    Home,
    PoliceStation,
    Garage,
    RepairShop,
    // Landmarks.
    Church,
    ClockTower,
    Lighthouse,
    BigWheel,
    Windmill,
    // Harbour. Piers, jetties, slipways and vessels stand in the sea.
    Crane,
    Containers,
    StorageTank,
    Chimney,
    Ship,
    Pier,
    Jetty,
    Slipway,
    Sailboat,
    Railway,
    // Depot.
    Hangar,
    Barracks,
    Watchtower,
    Radar,
    Crates,
    Tent,
    Sandbags,
    WaterTower,
    // Furnishings.
    Fountain,
    Bandstand,
    Stall,
    BeachHut,
    Helipad,
    CarPark,
    Hedge,
    PicketFence,
    WireFence,
    Wall,
    FlowerBed,
    SportsCourt,
    LifeguardTower,
    Knoll,
    Statue,
};

/// Anything built, from a tower to a hedge.
struct Building {
    BuildingKind kind = BuildingKind::Apartments;
    Rect footprint;
    Compass front = Compass::South;
    /// The world height of a flat roof, of a pitched roof's eaves, or of a deck.
    float top = 0;
    /// Above 0 for the upper tiers of a tower, which stand on the roof of the tier below.
    float base = 0;
    /// Chooses colours and details.
    int variant = 0;
};

/// A string of pennants across a street, from one house to another.
struct Bunting {
    Vec3 from{0};
    Vec3 to{0};
};

/// One point of the coast, where the level land ends and the shore begins to fall.
struct CoastPoint {
    Vec2 top{0};
    /// How far the shore spreads: 1 is a beach, about 0.15 rocks, 0 the wall of a quay.
    float spread = 0;

    /// Where the shore has fallen to `height`, from kLandHeight down to kSeaBed.
    Vec3 ShoreAt(float height) const;
    Vec2 Waterline() const { return FromAbove(ShoreAt(kSeaLevel)); }
    bool IsBeach() const { return spread > 0.6f; }
};

enum class PropKind {
    RoundTree,
    Poplar,
    Pine,
    BlossomTree,
    Palm,
    Bush,
    StreetLamp,
    /// The old town's, the park's and the pier's kind of lamp.
    Lantern,
    TrafficLight,
    Hydrant,
    Bin,
    Bench,
    NewsBox,
    Parasol,
    Barrel,
};

/// Street furniture or a plant. It faces along its yaw: a lamp's arm and a bench's seat point at
/// the road or path, and a traffic light faces the cars that come towards its junction.
struct Prop {
    PropKind kind = PropKind::RoundTree;
    Vec3 position{0};  ///< On the ground.
    float yaw = 0;
    float size = 1;  ///< A factor on the kind's usual size.
    /// For a traffic light: its junction, and the road whose traffic it faces.
    int junction = kNone;
    int road = kNone;
};

struct Plan {
    /// A closed loop, anticlockwise from above, that every ray from the origin crosses once.
    std::vector<CoastPoint> coast;
    /// The corners of the centre line of the outermost roads, anticlockwise. Beyond them come a
    /// pavement, and then grass as far as the coast.
    std::vector<Vec2> ringRoad;
    std::vector<Junction> junctions;
    std::vector<Road> roads;
    std::vector<Block> blocks;
    std::vector<Patch> patches;
    std::vector<Building> buildings;
    std::vector<Bunting> bunting;
    std::vector<Prop> props;

    /// Whether the point is on a road or junction, or within `margin` of one.
    bool IsOnRoad(Vec2 point, float margin = 0) const;
    /// How far the point lies inside the top of the shore, towards the origin; negative outside.
    float DistanceInland(Vec2 point) const;
};

/// The one plan, made on first use from a fixed seed. Any thread may ask for it.
const Plan& CityPlan();

}  // namespace content::city
