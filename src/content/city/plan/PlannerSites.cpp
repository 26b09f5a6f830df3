// The parts of the city that are placed by hand, because named places lie on them.

#include "content/city/Places.h"
#include "content/city/plan/Planner.h"

namespace content::city {
namespace {

using enum BuildingKind;
using enum Compass;

/// A downtown block is four plots. A height of 0 leaves a plot open as a small square.
struct TowerBlock {
    Vec2 centre;
    std::array<float, 4> heights;  ///< South-west, south-east, north-west, north-east.
};

// Also the mark of the spire: AddTower compares a tower's top with this constant, so a plot gets
// the spire by naming it in the table below.
constexpr float kSpireRoof = 96;
constexpr float kPlotSize = 33;
// Half a plot is 16.5, so plots run from 3 to 36 either side of the block's centre. That leaves a
// lane 6 wide between them and makes the block 72 across.
constexpr float kPlotOffset = 19.5f;
constexpr TowerBlock kTowerBlocks[]{
    {{-48, 48}, {0, 0, 40, 58}},         {{-48, -48}, {46, 64, 0, 0}},
    {{48, 48}, {kSpireRoof, 0, 52, 70}}, {{48, -48}, {56, 36, 78, 62}},
    {{144, 48}, {84, 48, 60, 30}},       {{144, -48}, {0, 44, 72, 54}},
    {{48, -144}, {30, 42, 50, 0}},       {{48, 144}, {44, 0, 27, 36}},
};

constexpr Rect kCarParks[]{
    {{-180, -33}, {-150, -12}}, {{108, -129}, {138, -108}}, {{204, 108}, {234, 129}},
    {{-84, -321}, {-54, -300}}, {{-180, 204}, {-150, 225}},
};

// LaySeaside unpacks these fields by position, so their order matters.
struct Hill {
    Vec2 centre;
    Vec2 size;
    float height;
};
constexpr Hill kKnolls[]{
    {{-252, 348}, {84, 78}, 13}, {{-338, 252}, {62, 76}, 9},  {{-258, -330}, {70, 46}, 7},
    {{-322, 366}, {40, 44}, 6},  {{330, -338}, {92, 60}, 10},
};

// Yaw runs clockwise from +y, as it does for props: 0 lands at (0, radius) from the centre and 90
// at (radius, 0).
Vec2 OnCircle(Vec2 centre, float radius, float yaw) {
    return centre + radius * Vec2{std::sin(Radians(yaw)), std::cos(Radians(yaw))};
}

// Snaps a heading to the nearest quarter turn. Callers add 180 to a place's yaw, so the count can
// pass 3: 270 + 180 is 450, five turns, and Turned has to wrap it.
Compass SideOf(float yaw) {
    return Turned(North, RoundToInt(yaw / 90));
}

/// The rectangle that lies from `behind` to `ahead` along a place's heading.
Rect RectAlong(const Place& place, float width, float behind, float ahead) {
    const Compass side = SideOf(place.yaw);
    const Vec2 across = DirectionOf(Turned(side, 1)) * (width / 2);
    const Vec2 a = FromAbove(place.position) - DirectionOf(side) * behind - across;
    const Vec2 b = FromAbove(place.position) + DirectionOf(side) * ahead + across;
    // Which corner is the lower one depends on the heading. For a place at (100, 50) facing south,
    // with width 12, behind 0 and ahead 14, `a` is (106, 50) and `b` is (94, 36), so the corners
    // are sorted to give (94, 36) to (106, 50).
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace

// The order of these calls is part of the result. They share the plan's random sequence, so moving
// one changes the draws of those after it, and the order of offers settles which of two clashing
// props is kept.
void Planner::LaySites() {
    LayDowntown();
    LayHome();
    LayServices();
    LayOldSquare();
    LayPark();
    LayHarbour();
    LayDepot();
    LaySeaside();
}

void Planner::LayDowntown() {
    int look = 0;
    for (const TowerBlock& block : kTowerBlocks) {
        for (int plot = 0; plot < 4; ++plot) {
            // The low bit of `plot` picks west or east and the high bit south or north, which
            // matches the order of `heights`. Plot 0 of the block at (48, 48) is its south-west
            // one, centred on (28.5, 28.5).
            const Vec2 corner{plot % 2 ? 1 : -1, plot / 2 ? 1 : -1};
            const Vec2 centre = block.centre + corner * kPlotOffset;
            const float top = block.heights[plot];
            if (top > 0) {
                // Towers face away from the lane inside the block. `look` goes up once per tower,
                // so the table's 24 towers get the variants 0 to 23.
                AddTower(RectAround(centre, Vec2{kPlotSize}), plot / 2 ? North : South, top,
                         look++);
                continue;
            }
            AddRoundPatch(centre, Vec2{9}, Surface::Grass);
            Add(plot % 2 ? FlowerBed : Statue, RectAround(centre, Vec2{plot % 2 ? 6.0f : 3.5f}),
                South, 7);
            // Pushed 11.5 along both axes towards the block's outer corner, which keeps the stall
            // clear of the bench ring at radius 10.
            Add(Stall, RectAround(centre + corner * 11.5f, {4.5f, 3}), plot / 2 ? North : South);
            for (float yaw = 45; yaw < 360; yaw += 90) {
                Offer(PropKind::BlossomTree, OnCircle(centre, 6.5f, yaw));
                Offer(PropKind::Bench, OnCircle(centre, 10, yaw + 45), yaw + 45);
            }
        }
    }
    // The hotel closes the street that the player first looks along.
    Add(GrandHotel, {{-84, -15}, {-63, 15}}, West, 30);
    AddRoundPatch({-36, 0}, Vec2{14}, Surface::Cobbles);
    Add(Fountain, RectAround({-36, 0}, Vec2{11}), East);
    // Six steps, 30 to 330. The benches sit at yaw + 30 and face yaw + 210, the opposite way, so
    // they look in at the fountain.
    for (float yaw = 30; yaw < 360; yaw += 60) {
        Offer(PropKind::Lantern, OnCircle({-36, 0}, 14, yaw + 15));
        Offer(PropKind::Bench, OnCircle({-36, 0}, 10, yaw + 30), yaw + 210);
    }
    for (float z : {-44.0f, 44.0f}) {
        for (float x : {-76.0f, -58.0f, -40.0f, -22.0f})
            Add(FlowerBed, RectAround({x, z}, {9, 3}), South);
    }
    for (float z : {-36.0f, -20.0f, 20.0f, 36.0f}) Offer(PropKind::Palm, {-48, z});
}

/// A podium with shops, a shaft, and on the taller towers a crown.
void Planner::AddTower(const Rect& footprint, Compass front, float top, int look) {
    constexpr float kCrownedAbove = 45;
    // Remembers where this tower's tiers begin, so that the loop at the end can give them one
    // look. It relies on Add appending to plan.buildings.
    const size_t first = plan.buildings.size();
    const float podium = kGroundFloorHeight + kStoreyHeight * random.Int(1, 4);
    // Taken off the whole width, so a 33 wide plot gets a shaft 27 or 21 wide, set back 3 or 6 on
    // a side.
    const Vec2 slim = random.Pick(std::array<Vec2, 3>{{{6, 6}, {6, 12}, {12, 6}}});
    const Rect shaft = RectAround(footprint.Centre(), footprint.Size() - slim);
    // A top of 45 or less keeps its full height here and gets no crown; the storeys to drop are
    // drawn just for the taller towers.
    const float shoulder = top > kCrownedAbove ? top - kStoreyHeight * random.Int(2, 6) : top;
    // The last two arguments are the top and the base of a tier. Each base is the top of the tier
    // below, so the tiers meet without a gap.
    Add(Tower, footprint, front, podium);
    Add(Tower, shaft, front, shoulder, podium);
    if (shoulder < top)
        Add(top == kSpireRoof ? Spire : Tower, Grown(shaft, -3), front, top, shoulder);
    for (size_t tier = first; tier < plan.buildings.size(); ++tier) {
        plan.buildings[tier].variant = look;
    }
}

/// The first thing that a player sees, so the street is kept low enough to show the skyline.
void Planner::LayHome() {
    struct Neighbour {
        Rect footprint;
        Compass front;
        int storeys;
        int variant;
    };
    // The first five houses face each other across the street along z = 0; the sixth stands behind
    // the second and faces east.
    constexpr Neighbour kNeighbours[]{
        {{{-138, 12}, {-123, 27}}, South, 3, 2},   {{{-123, 12}, {-108, 27}}, South, 4, 5},
        {{{-150, -27}, {-135, -12}}, North, 3, 8}, {{{-135, -27}, {-120, -12}}, North, 5, 3},
        {{{-120, -27}, {-108, -12}}, North, 4, 1}, {{{-123, 27}, {-108, 45}}, East, 3, 6},
    };
    for (const Neighbour& house : kNeighbours) {
        Reserve(house.footprint);
        Add(Apartments, house.footprint, house.front, HeightOfStoreys(house.storeys));
        // Has to follow Add directly, since back() must still be this house.
        plan.buildings.back().variant = house.variant;
    }

    // Covers the whole plot up to the first neighbour at x -138. The patches below cover less, and
    // the reservation keeps scattered plants off the rest.
    Reserve({{-180, 12}, {-138, 48}});
    AddPatch({{-180, 12}, {-138, 26}}, Surface::Cobbles);
    AddPatch({{-180, 26}, {-167, 40}}, Surface::Concrete);
    Add(Home, {{-165, 26}, {-147, 38}}, South, 7.2f);

    Offer(PropKind::Bench, {-160.5f, 23.6f}, 180);
    Offer(PropKind::Parasol, {-163.5f, 22.6f});
    for (float x : {-166.0f, -148.5f}) Offer(PropKind::Lantern, {x, 24.6f});
    Add(FlowerBed, {{-146, 26}, {-139, 29}}, South);
    AddFence(Hedge, {-180, 47}, {-138, 47}, 1.6f);
    // The third palm stands behind the house, clear of the camera behind the tank on its pad.
    for (Vec2 point : {Vec2{-142, 31}, Vec2{-143, 41}, Vec2{-161, 43}})
        Offer(PropKind::Palm, point);
}

void Planner::LayServices() {
    AddYard({{204, 12}, {276, 48}}, Surface::Tarmac);
    Add(PoliceStation, {{204, 12}, {240, 33}}, South, 13.6f);
    const float gate = places::kPoliceGate.position.x;
    constexpr float kYardWall = 2.6f;
    // The south wall starts at the station's east side and the west wall at its north side, so the
    // station itself closes that corner. The gap left around `gate` is exactly kPoliceGateWidth
    // wide.
    AddFence(Wall, {240, 12.3f}, {gate - places::kPoliceGateWidth / 2, 12.3f}, kYardWall);
    AddFence(Wall, {gate + places::kPoliceGateWidth / 2, 12.3f}, {276, 12.3f}, kYardWall);
    AddFence(Wall, {275.7f, 12.6f}, {275.7f, 47.4f}, kYardWall);
    AddFence(Wall, {204, 47.7f}, {276, 47.7f}, kYardWall);
    AddFence(Wall, {204.3f, 33}, {204.3f, 47.4f}, kYardWall);
    // Lamps along the pound's far walls, and drums stacked in its corners.
    for (float x : {216.0f, 236.0f, 246.0f, 268.0f}) Offer(PropKind::StreetLamp, {x, 46.6f}, 180);
    for (float x : {246.0f, 270.0f}) Offer(PropKind::StreetLamp, {x, 13.4f}, 0);
    for (float z : {22.0f, 36.0f}) Offer(PropKind::StreetLamp, {274.6f, z}, 270);
    // Neighbouring drums are at least 1.5 apart, just over the 1.4 that HasRoomFor asks for;
    // closer ones would be dropped.
    for (Vec2 drum :
         {Vec2{273.8f, 45.6f}, Vec2{272.3f, 45.9f}, Vec2{273.9f, 44.1f}, Vec2{206.2f, 45.7f},
          Vec2{207.7f, 45.9f}, Vec2{241.3f, 13.7f}, Vec2{242.8f, 13.7f}})
        Offer(PropKind::Barrel, drum);

    for (const places::TheftGarage& garage : places::kTheftGarages) {
        // The door's heading points into the garage, so the building starts at the door and runs
        // 14 ahead, with its front turned back by 180. The yard adds 8 before the door, 2 behind
        // the building and 4 on either side.
        AddYard(RectAlong(garage.door, 20, 8, 16), Surface::Tarmac);
        Add(Garage, RectAlong(garage.door, 12, 0, 14), SideOf(garage.door.yaw + 180), 6);
    }
    for (const Place& point : places::kRepairPoints) {
        AddYard(RectAlong(point, 24, 9, 15), Surface::Concrete);
        // Unlike a garage door, a repair point lies inside its building, which reaches 5 behind
        // the point and 14 ahead of it.
        Add(RepairShop, RectAlong(point, 18, 5, 14), SideOf(point.yaw + 180), 5.6f);
    }
    for (const Rect& carPark : kCarParks) {
        AddYard(carPark, Surface::Tarmac);
        Add(CarPark, carPark, South);
    }
}

void Planner::LayOldSquare() {
    Reserve({{-84, 204}, {-12, 262}});
    for (float x : {-78.0f, -30.0f})
        Add(FlowerBed, RectAround({x, x < -48 ? 244 : 228}, {3, 8}), South);
    AddRoundPatch({-48, 232}, Vec2{13}, Surface::Paving);
    Add(ClockTower, RectAround({-48, 232}, Vec2{9}), South, 30);
    Add(Fountain, RectAround({-70, 220}, Vec2{8}), South);
    // Five stalls along the east side, z 212 to 248, and then three along the north, x -78 to -60.
    for (float z = 212; z < 256; z += 9) Add(Stall, RectAround({-22, z}, {3, 4.5f}), West);
    for (float x = -78; x < -56; x += 9) Add(Stall, RectAround({x, 252}, {4.5f, 3}), South);
    for (float yaw = 45; yaw < 360; yaw += 90) {
        Offer(PropKind::Lantern, OnCircle({-48, 232}, 14, yaw));
        Offer(PropKind::Bench, OnCircle({-48, 232}, 12, yaw + 45), yaw + 45);
    }
    for (Vec2 point : {Vec2{-80, 208}, Vec2{-80, 238}, Vec2{-32, 208}, Vec2{-34, 255}}) {
        Offer(PropKind::BlossomTree, point);
    }

    AddYard({{-276, 204}, {-204, 276}}, Surface::Grass);
    // Starts 1 inside the church's east wall at x -220, so no gap shows at the door. The hedges
    // below leave the east side open for this path.
    AddPath({-221, 240}, {-204, 240}, 6, Surface::Gravel);
    Add(Church, {{-262, 231}, {-220, 249}}, East, 12);
    for (float x = -270; x < -204; x += 12) {
        for (float z : {211.0f, 269.0f}) Offer(PropKind::Poplar, {x, z});
    }
    // The path covers z 237 to 243 and the beds end at 235 and start again at 245, which leaves 2
    // free on either side.
    for (float z : {233.0f, 247.0f}) Add(FlowerBed, RectAround({-212, z}, {11, 4}), South);
    for (float z : {205.0f, 275.0f}) AddFence(Hedge, {-272, z}, {-208, z}, 1.3f);
    AddFence(Hedge, {-275, 208}, {-275, 272}, 1.3f);
    for (Vec2 point : {Vec2{-232, 221}, Vec2{-254, 220}, Vec2{-230, 260}, Vec2{-258, 259}})
        Offer(PropKind::BlossomTree, point);
}

void Planner::LayPark() {
    constexpr Vec2 kCentre{-96, -192};
    constexpr float kRingRadius = 62;
    constexpr float kRingStep = 15;
    for (float yaw = 0; yaw < 360; yaw += kRingStep) {
        // Each stretch overshoots a little, to close the joint on the outside of the bend.
        AddPath(OnCircle(kCentre, kRingRadius, yaw - 0.3f),
                OnCircle(kCentre, kRingRadius, yaw + kRingStep + 0.3f), 4, Surface::Gravel);
        // Furniture stands at the middle of a stretch, 7.5 degrees on from its start, with
        // lanterns on even stretches and benches on odd ones. The path's outer edge is at radius
        // 64, so at 64.4 they stand just off it, facing the centre.
        const float between = yaw + kRingStep / 2;
        const bool lamp = RoundToInt(yaw / kRingStep) % 2 == 0;
        Offer(lamp ? PropKind::Lantern : PropKind::Bench,
              OnCircle(kCentre, kRingRadius + 2.4f, between), between + 180);
    }
    for (Compass side : kCompass) {
        const Vec2 out = DirectionOf(side);
        const Vec2 across = DirectionOf(Turned(side, 1));
        AddPath(kCentre + out * 14.0f, kCentre + out * 84.0f, 6, Surface::Gravel);
        for (float hand : {-1.0f, 1.0f}) {
            // Trees at 24, 38 and 52 from the centre, stopping short of the ring path at 62.
            for (float along = 24; along < 56; along += 14) {
                Offer(PropKind::BlossomTree, kCentre + out * along + across * (hand * 6));
            }
            // The hedges begin 8 to either side of the path, which leaves an entrance 16 wide on
            // each side of the park.
            AddFence(Hedge, kCentre + out * 83.0f + across * (hand * 8),
                     kCentre + out * 83.0f + across * (hand * 70), 1.1f);
        }
        Add(FlowerBed, RectAround(OnCircle(kCentre, 21, YawOf(side) + 45), Vec2{6}), South);
    }
    AddRoundPatch(kCentre, Vec2{16}, Surface::Gravel);
    Add(Fountain, RectAround(kCentre, Vec2{13}), South);
    AddRoundPatch({-64, -162}, {17, 13}, Surface::Gravel);
    AddRoundPatch({-64, -162}, {15, 11}, Surface::Pool);
    Add(Bandstand, RectAround({-128, -161}, Vec2{12}), South);
    constexpr Rect kCourt{{-82, -230}, {-52, -214}};
    AddYard(kCourt, Surface::Court);
    Add(SportsCourt, kCourt, South);
    // A knoll's inner corner is 47 from the park's centre on both axes, about 66.5 away, so it
    // stays outside the ring path, whose edge is at 64.
    for (Vec2 corner : {Vec2{-64, -64}, Vec2{64, -64}})
        Add(Knoll, RectAround(kCentre + corner, Vec2{34}), South, 4);
    for (Vec2 corner : {Vec2{-64, 64}, Vec2{64, 64}}) {
        AddRoundPatch(kCentre + corner, Vec2{7}, Surface::Gravel);
        Add(Statue, RectAround(kCentre + corner, Vec2{3.5f}), North, 7);
    }
    Reserve(RectAround(FromAbove(places::kGunshipSite.position), Vec2{36}));
}

void Planner::LayHarbour() {
    AddYard({{396, -300}, {450, 104}}, Surface::Concrete);
    for (float z : {-225.0f, -170.0f, -80.0f}) Add(Crane, RectAround({440, z}, Vec2{14}), East, 22);
    Add(Ship, {{453, -256}, {475, -140}}, North, 3);
    Add(Jetty, {{450, -22}, {486, -18}}, East, -1.1f);
    Add(Slipway, {{450, 20}, {486, 32}}, East);
    Add(Railway, {{432, -290}, {448, -40}}, South);
    // This stack and the next, like the warehouse below, end at x 430, which is 2 short of the
    // railway.
    StackContainers({{400, -296}, {430, -232}});
    StackContainers({{421, -204}, {430, -156}});
    Add(Warehouse, {{418, -64}, {430, -38}}, West, 7.5f);
    for (Vec2 pile : {Vec2{403, -84}, Vec2{424, -88}, Vec2{436, -32}, Vec2{438, 10}, Vec2{402, 30},
                      Vec2{440, 42}, Vec2{402, -170}}) {
        Add(Crates, RectAround(pile, {6, 4}), South, 3.2f);
        // The crates reach 2 from their centre in z, and a barrel needs 0.7 more, so 3.2 keeps it
        // from being refused.
        Offer(PropKind::Barrel, pile + Vec2{0.5f, 3.2f});
    }
    for (Vec2 point :
         {Vec2{470, -40}, Vec2{496, 6}, Vec2{474, 62}, Vec2{-112, 436}, Vec2{-126, 432},
          Vec2{-140, 440}, Vec2{-68, 434}, Vec2{-14, 436}, Vec2{-120, 474}, Vec2{-120, -490},
          Vec2{-210, -510}, Vec2{-490, 20}, Vec2{-500, -50}, Vec2{230, 505}}) {
        Add(Sailboat, RectAround(point, {3, 8}), North);
    }
    StackContainers({{400, -150}, {430, -98}});
    StackContainers({{404, 56}, {440, 98}});
    // Lamps along the edge of the quay, between the rails and the water, light the ships' side.
    for (float z = -286; z < 100; z += 24) Offer(PropKind::StreetLamp, {449, z}, 270);

    Reserve({{300, -276}, {372, -108}});
    StackContainers({{304, -270}, {368, -205}});
    StackContainers({{304, -178}, {368, -126}});
    Add(Containers, {{330, -120}, {342, -115}}, East, 7.9f);

    Reserve({{300, 12}, {372, 84}});
    for (Vec2 centre : {Vec2{316, 68}, Vec2{338, 68}, Vec2{360, 68}}) {
        Add(StorageTank, RectAround(centre, Vec2{17}), South, 14);
    }
    Add(Warehouse, {{303, 15}, {351, 45}}, South, 11);
    Add(Chimney, RectAround({362, 34}, Vec2{6}), South, 46);

    AddYard({{-156, 396}, {6, 420}}, Surface::Cobbles);
    Add(Jetty, {{-98, 420}, {-94, 454}}, North, -1.1f);
    Add(Slipway, {{-44, 420}, {-32, 456}}, North);
    // In line with the jetty, which runs from x -98 to -94. The stalls below leave a gap around
    // it.
    Add(Statue, RectAround({-96, 408}, Vec2{3.5f}), South, 8);
    for (float x : {-112.0f, -82.0f}) Add(FlowerBed, RectAround({x, 401}, {10, 3}), South);
    for (float x : {-140.0f, -131.0f, -122.0f, -72.0f, -63.0f}) {
        Add(Stall, RectAround({x, 410}, {4.5f, 3}), South);
    }
    for (float x = -150; x < 6; x += 24) Offer(PropKind::Lantern, {x, 418});
}

void Planner::LayDepot() {
    constexpr float kLow = 205;
    constexpr float kHigh = 371;
    constexpr float kFence = 3.2f;
    Reserve({{204, 204}, {372, 372}});
    // The fence stands 1 inside the reserved square. Its south and west sides are open from 279 to
    // 297, where the two tarmac roads, 281 to 295, come in; move a road and its gap together.
    AddFence(WireFence, {kLow, kLow}, {279, kLow}, kFence);
    AddFence(WireFence, {297, kLow}, {kHigh, kLow}, kFence);
    AddFence(WireFence, {kLow, kLow}, {kLow, 279}, kFence);
    AddFence(WireFence, {kLow, 297}, {kLow, kHigh}, kFence);
    AddFence(WireFence, {kLow, kHigh}, {kHigh, kHigh}, kFence);
    AddFence(WireFence, {kHigh, kLow}, {kHigh, kHigh}, kFence);
    AddPatch({{208, 208}, {276, 250}}, Surface::Grass);
    AddPatch({{300, 208}, {368, 244}}, Surface::Gravel);
    AddPatch({{281, 204}, {295, 281}}, Surface::Tarmac);
    AddPatch({{204, 281}, {340, 295}}, Surface::Tarmac);
    // Four towers guard the corners and the last two stand beside the gates.
    for (Vec2 corner : {Vec2{211, 211}, Vec2{365, 211}, Vec2{211, 365}, Vec2{365, 365},
                        Vec2{302, 211}, Vec2{211, 302}}) {
        Add(Watchtower, RectAround(corner, Vec2{4}), South, 9);
    }
    for (float x : {240.0f, 278.0f, 316.0f}) Add(Hangar, RectAround({x, 349}, {30, 34}), South, 7);
    for (float z : {220.0f, 238.0f}) Add(Barracks, RectAround({246, z}, {42, 9}), North, 4);
    for (float z : {268.0f, 290.0f}) Add(StorageTank, RectAround({357, z}, Vec2{14}), West, 9);
    Add(WaterTower, RectAround({354, 226}, Vec2{9}), South, 22);
    for (float z : {216.0f, 236.0f}) {
        for (float x : {314.0f, 326.0f, 338.0f}) Add(Tent, RectAround({x, z}, {8, 6}), North, 2.2f);
    }
    for (Vec2 post : {Vec2{275, 256}, Vec2{301, 250}, Vec2{302, 274}, Vec2{246, 276},
                      Vec2{276, 304}, Vec2{312, 300}}) {
        Add(Sandbags, RectAround(post, {6, 1}), South, 1.2f);
    }
    Add(Helipad, RectAround({328, 262}, Vec2{20}), North);
    // The yard's two roads are lit from both sides, so that the depot reads at night.
    for (float z : {214.0f, 250.0f}) {
        Offer(PropKind::StreetLamp, {279.6f, z}, 90);
        Offer(PropKind::StreetLamp, {296.4f, z + 18}, 270);
    }
    for (float x : {222.0f, 258.0f, 322.0f}) {
        Offer(PropKind::StreetLamp, {x, 279.6f}, 0);
        Offer(PropKind::StreetLamp, {x + 18, 296.4f}, 180);
    }
    for (Vec2 corner : {Vec2{212, 256}, Vec2{212, 264}, Vec2{356, 308}}) {
        Add(Containers, {corner, corner + Vec2{12, 5}}, South, kLandHeight + 5.2f);
    }
    Add(Radar, RectAround({352, 336}, Vec2{12}), South, 12);
    for (Vec2 pile : {Vec2{232, 268}, Vec2{262, 312}, Vec2{310, 258}, Vec2{326, 312},
                      Vec2{320, 226}, Vec2{226, 316}, Vec2{266, 264}}) {
        Add(Crates, RectAround(pile, {6, 4}), South, 3.2f);
        // The crates reach 3 in x, so 4.5 clears them by more than the 0.7 a barrel needs. The two
        // barrels are about 1.6 apart, just over the gap of 1.4.
        Offer(PropKind::Barrel, pile + Vec2{4.5f, 0});
        Offer(PropKind::Barrel, pile + Vec2{4.7f, 1.6f});
    }
}

void Planner::LaySeaside() {
    // The two decks meet at z -490: a walkway 12 wide and a head 52 wide, which carries the wheel
    // and the stalls.
    Add(Pier, {{-6, -490}, {6, -396}}, South, kLandHeight);
    Add(Pier, {{-26, -520}, {26, -490}}, South, kLandHeight);
    Add(BigWheel, RectAround({0, -508}, {22, 10}), North, 27);
    for (float x : {-20.0f, 20.0f})
        Add(Stall, RectAround({x, -496}, {3, 4.5f}), x < 0 ? East : West);
    for (float z = -410; z > -490; z -= 18) {
        // These stand within the pier's footprint, 1 in from its edges, and are kept because
        // HasRoomFor skips piers.
        for (float x : {-5.0f, 5.0f}) Offer(PropKind::Lantern, {x, z});
    }

    AddYard({{204, -356}, {262, -312}}, Surface::Concrete);
    Add(Helipad, RectAround(FromAbove(places::kHelipad.position), Vec2{24}), North);

    AddRoundPatch({-372, 374}, Vec2{13}, Surface::Gravel);
    AddPath({-296, 296}, {-364, 366}, 4, Surface::Gravel);
    // Lanterns line the walk to the lighthouse, with a pair of benches and beds of wild flowers
    // half way along.
    const Vec2 walkFrom{-296, 296};
    const Vec2 walk = Normalize(Vec2{-364, 366} - walkFrom);
    // Points to the right of the walk, so a `side` of 1 is the right-hand edge and -1 the left.
    const Vec2 aside{walk.y, -walk.x};
    for (int i = 0; i < 6; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        Offer(PropKind::Lantern, walkFrom + walk * (8.0f + 14.0f * i) + aside * 3.2f * side);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const Vec2 seat = walkFrom + walk * 50.0f + aside * 3.4f * side;
        // Turns the seat towards the path. `aside` is about (0.72, 0.70), so the seat on the left
        // faces a yaw of about 46.
        Offer(PropKind::Bench, seat, Degrees(std::atan2(-aside.x * side, -aside.y * side)));
        // Added as they are: a draw from the plan's sequence here would move all that follows.
        plan.buildings.push_back(
            {FlowerBed, RectAround(walkFrom + walk * 36.0f + aside * 6.5f * side, Vec2{5, 3}),
             South});
    }
    Add(Lighthouse, RectAround({-372, 374}, Vec2{8}), South, 30);
    Add(Villa, RectAround({-352, 380}, {12, 9}), South, 3.4f);
    AddPath({-353.5f, 356}, {-353.5f, 375.5f}, 1.8f, Surface::Gravel);
    for (const auto& [centre, size, height] : kKnolls)
        Add(Knoll, RectAround(centre, size), South, height);
    for (float x : {-150.0f, -60.0f, 80.0f, 160.0f})
        Add(LifeguardTower, RectAround({x, -424}, Vec2{4}), South, 2.2f);
    for (float x = 24; x < 190; x += 7) {
        // Huts come in runs of five with three left out. The row starts part way through a run: x
        // 24 and 31 round to 3 and 4, then 38, 45 and 52 give 5 to 7 and are skipped, and 59
        // starts again at 0. The first test keeps 14 clear on either side of the beach's named
        // place.
        if (std::abs(x - places::kBeach.position.x) > 14 && RoundToInt(x / 7) % 8 < 5)
            Add(BeachHut, RectAround({x, -399.5f}, Vec2{4}), South);
    }
    Add(Windmill, RectAround({-372, -240}, Vec2{9}), East, 13);
    AddPath({-300, -240}, {-368, -240}, 3, Surface::Gravel);
    // The step from -246 to -234 leaves out the row at -240, where the path to the windmill runs.
    for (float z : {-258.0f, -252.0f, -246.0f, -234.0f, -228.0f, -222.0f}) {
        Add(FlowerBed, RectAround({-336, z}, {44, 4}), South);
    }
    for (float x = -286; x < -214; x += 8) {
        // The row slants with the shore: nine huts, each 2.4 further south than the last, from z
        // -362 to about -381.
        Add(BeachHut, RectAround({x, -362 - (x + 286) * 0.3f}, {4, 4}), South);
    }
}

}  // namespace content::city
