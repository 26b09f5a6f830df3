// The ordinary buildings, which fill each block round its reserved sites.

#include "content/city/plan/Planner.h"

namespace content::city {
namespace {

constexpr float kBayWidth = 3;

/// A part of `area` as someone at its `front` would measure it: `along` that edge from its lower
/// coordinate, and `inwards` from it. Each is a range from x to y.
Rect Part(const Rect& area, Compass front, Vec2 along, Vec2 inwards) {
    // With an area from (0, 0) to (72, 72), a front of North, `along` {0, 15} and `inwards` {0,
    // 12}, the part spans x from 0 to 15 and y from 60 to 72. `along` is counted from the lower
    // coordinate on every side, so opposite fronts are not mirrored.
    const int depthAxis = front == Compass::North || front == Compass::South ? 1 : 0;
    const int alongAxis = 1 - depthAxis;
    const bool fromMax = front == Compass::North || front == Compass::East;
    Rect part;
    part.min[alongAxis] = area.min[alongAxis] + along.x;
    part.max[alongAxis] = area.min[alongAxis] + along.y;
    part.min[depthAxis] =
        fromMax ? area.max[depthAxis] - inwards.y : area.min[depthAxis] + inwards.x;
    part.max[depthAxis] = part.min[depthAxis] + inwards.y - inwards.x;
    return part;
}

}  // namespace

void Planner::FillBlocks() {
    // 15 metres deep, 4 to 7 bays wide and 3 to 7 storeys high. Keep the depth a multiple of
    // kBayWidth, because LineSide turns it into whole bays at the corners.
    constexpr Terrace kApartments{BuildingKind::Apartments, 15, 4, 7, 3, 7};
    constexpr Terrace kTownhouses{BuildingKind::Townhouse, 12, 3, 4, 2, 4};
    for (const Block& block : plan.blocks) {
        switch (block.district) {
            case District::Midtown: LineWithTerraces(block, kApartments); break;
            case District::OldTown: LineWithTerraces(block, kTownhouses); break;
            case District::Suburb: FillWithGardens(block); break;
            case District::Beach: FillWithHotels(block); break;
            case District::Docks: FillWithWarehouses(block); break;
            // These districts get no ordinary buildings from this pass.
            case District::Downtown:
            case District::Park:
            case District::Depot: break;
        }
    }
}

/// An alley runs through the middle from west to east, by way of the courtyard.
void Planner::LineWithTerraces(const Block& block, const Terrace& terrace) {
    const Rect lots = block.Lots();
    // The width of 6 metres matches the two middle bays that LineSide leaves open on the east and
    // west sides.
    const Rect alley = RectAround(lots.Centre(), {lots.Size().x, 6});
    if (block.ground == Surface::Grass && !IsReserved(alley)) AddPatch(alley, Surface::Paving);
    for (Compass side : kCompass) LineSide(lots, side, terrace);
    FurnishCourtyard(block);
}

/// Something on each side of the alley: lawns and fountains in the old town, elsewhere a court.
void Planner::FurnishCourtyard(const Block& block) {
    for (Compass side : {Compass::North, Compass::South}) {
        // The plot reaches from 6.5 to 19.5 metres off the block's centre. That clears the alley,
        // which ends at 3, and on lots of 72 metres also the terraces, which begin at 21 when they
        // are 15 deep.
        const Vec2 centre = block.kerb.Centre() + DirectionOf(side) * 13.0f;
        const Rect plot = RectAround(centre, {26, 13});
        if (IsReserved(plot)) continue;
        const bool oldTown = block.district == District::OldTown;
        if (!oldTown && random.Chance(0.35f)) {
            AddYard(plot, Surface::Court);
            Add(BuildingKind::SportsCourt, plot, side);
            continue;
        }
        if (oldTown) AddPatch(plot, Surface::Grass);
        const bool fountain = oldTown && random.Chance(0.35f);
        Add(fountain ? BuildingKind::Fountain : BuildingKind::FlowerBed,
            RectAround(centre, Vec2{5}), side);
        for (float x : {-9.0f, 9.0f}) Offer(PropKind::BlossomTree, centre + Vec2{x, 0});
        // The bench stands 5.5 metres from the block's centre, between the alley and the plot, and
        // is turned to face the alley.
        Offer(PropKind::Bench, centre + Vec2{4, 0} - DirectionOf(side) * 7.5f,
              YawOf(Turned(side, 2)));
    }
}

void Planner::LineSide(const Rect& lots, Compass side, const Terrace& terrace) {
    // Counted along x for all four sides, so the lots must be square. A side of 72 metres has 24
    // bays.
    const int bays = RoundToInt(lots.Size().x / kBayWidth);
    const bool hasAlley = side == Compass::East || side == Compass::West;
    // The north and south rows own the corners. With a depth of 15 the east and west rows leave
    // out 5 bays at each end, and so run from bay 5 to bay 18.
    const int cornerBays = hasAlley ? RoundToInt(terrace.depth / kBayWidth) : 0;
    const auto plot = [&](int from, int to) {
        return Part(lots, side, Vec2{from, to} * kBayWidth, {0, terrace.depth});
    };
    const auto isFree = [&](int bay) {
        const bool inAlley = hasAlley && (bay == bays / 2 - 1 || bay == bays / 2);
        // Also false past the end of the row, which is what stops the count of free bays below.
        return bay < bays - cornerBays && !inAlley && !IsReserved(plot(bay, bay + 1));
    };
    int lastStoreys = 0;
    for (int bay = cornerBays; bay < bays;) {
        int room = 0;
        while (isFree(bay + room)) ++room;
        // Steps over a bay that is taken, and over a gap of a single bay, too narrow for a house.
        if (room < 2) {
            ++bay;
            continue;
        }
        int width = random.Int(terrace.minBays, terrace.maxBays + 1);
        // Takes the whole stretch if the rest would be too narrow. With at least 4 bays wanted and
        // 9 free, a draw of 7 would leave 2, so the house gets all 9; a draw of 6 leaves 3, which
        // become the next house. This also cuts a draw that exceeds the room.
        if (room - width < terrace.minBays - 1) width = room;
        int storeys = lastStoreys;
        // Draws again until the height differs from that of the house before. The terrace must
        // allow at least two heights, or this would never end.
        while (storeys == lastStoreys) {
            storeys = random.Int(terrace.minStoreys, terrace.maxStoreys + 1);
        }
        Add(terrace.kind, plot(bay, bay + width), side, HeightOfStoreys(storeys));
        lastStoreys = storeys;
        bay += width;
    }
}

void Planner::StringBunting() {
    constexpr float kHeight = 7;
    // The lots begin 12 metres from the centre line, so each end lies 10 centimetres inside the
    // front of a house.
    constexpr float kToWall = kRoadWidth / 2 + kPavementWidth + 0.1f;
    const auto isInHouse = [&](Vec3 point) {
        return std::ranges::any_of(plan.buildings, [&](const Building& house) {
            return house.kind == BuildingKind::Townhouse &&
                   house.footprint.Contains(FromAbove(point));
        });
    };
    for (const Road& road : plan.roads) {
        const Vec3 across = Cross(kUp, Normalize(road.end - road.start)) * kToWall;
        for (float t : {0.15f, 0.38f, 0.62f, 0.85f}) {
            const Vec3 middle = Lerp(road.start, road.end, t) + kUp * kHeight;
            const Bunting line{middle - across, middle + across};
            // Both ends need a townhouse, so a gap, an alley or another kind of building on either
            // side leaves the line out. Only the footprint is tested, not the height: FillBlocks
            // gives townhouses at least two storeys, or 7.2 metres, just above the line.
            if (isInHouse(line.from) && isInHouse(line.to)) plan.bunting.push_back(line);
        }
    }
}

void Planner::FillWithGardens(const Block& block) {
    constexpr float kLotWidth = 24;
    const Rect lots = block.Lots();
    for (Compass front : {Compass::South, Compass::North}) {
        // Lots of 72 metres give three gardens to a row, and the two rows meet back to back. The
        // last garden is not cut to fit, so the width must be a multiple of kLotWidth.
        for (float along = 0; along < lots.Size().x; along += kLotWidth) {
            const Rect lot = Part(lots, front, {along, along + kLotWidth}, {0, lots.Size().y / 2});
            if (!IsReserved(lot)) LayGarden(lot, front);
        }
    }
}

/// A house behind a fence, with its drive on the east side.
void Planner::LayGarden(const Rect& lot, Compass front) {
    const auto part = [&](Vec2 along, Vec2 inwards) { return Part(lot, front, along, inwards); };
    const auto point = [&](float along, float inwards) {
        // A part of no size, whose corner is the point itself.
        return part(Vec2{along}, Vec2{inwards}).min;
    };
    // The measures below are for a lot 24 metres wide and 36 deep. The house ends 16 to 19 metres
    // in, which leaves the ground from 23 on free for a pool.
    const float setBack = random.Float(7, 10);
    Add(BuildingKind::Villa, part({4, 16}, {setBack, setBack + 9}), front,
        random.Chance(0.65f) ? 6.4f : 3.4f);
    AddPatch(part({18, 23}, {0, 15}), Surface::Concrete);
    AddPatch(part({7.6f, 9.4f}, {0, setBack}), Surface::Gravel);
    Add(BuildingKind::FlowerBed, part({11.5f, 16}, {setBack - 4.5f, setBack - 2.5f}), front);
    const BuildingKind fence =
        random.Chance(0.5f) ? BuildingKind::Hedge : BuildingKind::PicketFence;
    // The fence leaves a gap from 7.2 to 9.8 for the garden path, and the next piece stops at
    // 17.5, short of the drive.
    AddFence(fence, point(0.5f, 0.6f), point(7.2f, 0.6f), 1.1f);
    AddFence(fence, point(9.8f, 0.6f), point(17.5f, 0.6f), 1.1f);
    AddFence(BuildingKind::Hedge, point(0.5f, 12), point(0.5f, 35.5f), 1.6f);
    // Both rows share this line, so only the southern one plants the hedge.
    if (front == Compass::South) AddFence(BuildingKind::Hedge, point(0, 36), point(24, 36), 1.8f);
    if (random.Chance(0.45f)) {
        AddPatch(part({5, 16}, {23, 31}), Surface::Paving);
        // Must follow the paving, because later patches cover earlier ones.
        AddPatch(part({6, 15}, {24.5f, 30}), Surface::Pool);
        Offer(PropKind::Parasol, point(18, 26));
    }
    Offer(random.Chance(0.4f) ? PropKind::BlossomTree : PropKind::Bush, point(3, 4));
}

/// Hotels face the sea, with a pool behind them and a parade of shops along the back street.
void Planner::FillWithHotels(const Block& block) {
    constexpr Terrace kParade{BuildingKind::Apartments, 12, 4, 6, 2, 3};
    const Rect lots = block.Lots();
    // The fixed measures here assume lots 72 metres wide.
    const auto part = [&](Vec2 along, Vec2 inwards) {
        return Part(lots, Compass::South, along, inwards);
    };
    LineSide(lots, Compass::North, kParade);
    AddPatch(part({0, 72}, {0, 5}), Surface::Paving);
    for (Vec2 along : {Vec2{0, 30}, Vec2{42, 72}}) {
        // The storeys, 4 to 9, are drawn even if the site turns out to be reserved.
        AddIfFree(BuildingKind::BeachHotel, part(along, {5, 20}), Compass::South,
                  HeightOfStoreys(random.Int(4, 10)));
    }
    AddPatch(part({33, 39}, {5, 26}), Surface::Paving);
    AddPatch(part({18, 54}, {26, 46}), Surface::Paving);
    AddPatch(part({23, 49}, {30, 42}), Surface::Pool);
    // Four parasols, at 22, 31, 40 and 49, on the strip of paving between the pool and the back of
    // the terrace.
    for (float along = 22; along < 54; along += 9) {
        Offer(PropKind::Parasol, part(Vec2{along}, Vec2{44}).min);
    }
}

void Planner::FillWithWarehouses(const Block& block) {
    const Rect lots = block.Lots();
    // A reserved centre leaves the whole block without sheds or crates.
    if (IsReserved(RectAround(lots.Centre(), Vec2{1}))) return;
    for (Compass front : {Compass::South, Compass::North}) {
        // The gap between the two sheds is centred at 30, 36 or 42 metres. At 30 the sheds run
        // from 0 to 27 and from 33 to 72.
        const float split = 6.0f * random.Int(5, 8);
        for (Vec2 along : {Vec2{0, split - 3}, Vec2{split + 3, 72}}) {
            const Rect shed = Part(lots, front, along, {3, 24});
            AddIfFree(BuildingKind::Warehouse, shed, front, random.Float(9, 14));
        }
    }
    // Stands in the open yard between the rows, which on lots of 72 metres reaches 12 metres
    // either way from the centre.
    Add(BuildingKind::Crates, RectAround(lots.Centre() + Vec2{22, 7}, {6, 4}), Compass::South,
        3.2f);
}

/// Stacks two containers wide and up to four high, with lanes between them.
void Planner::StackContainers(const Rect& yard) {
    constexpr Vec2 kStack{5, 12};
    // From one stack to the next, which leaves lanes of 4.5 metres along x and 4 along z.
    constexpr Vec2 kPitch{9.5f, 16};
    constexpr float kContainerHeight = 2.6f;
    // Only whole stacks are placed, so a yard smaller than one stays empty.
    for (float z = yard.min.y; z + kStack.y <= yard.max.y; z += kPitch.y) {
        for (float x = yard.min.x; x + kStack.x <= yard.max.x; x += kPitch.x) {
            if (random.Chance(0.12f)) continue;
            const int layers = random.Int(1, 5);
            Add(BuildingKind::Containers, {{x, z}, Vec2{x, z} + kStack}, Compass::South,
                kLandHeight + layers * kContainerHeight);
        }
    }
}

}  // namespace content::city
