/*
 * Builds blocks of flats, townhouses, villas and beach hotels out of walls, sheets and boxes laid
 * through a Site's masons. Each Raise function makes its first style choices, calls MakeSolid,
 * then works up from the street level to the roof and what stands on it. The roof helpers for
 * pitched roofs return the ridge height, so chimneys and stepped gables have to come after them.
 * Choices draw on the shared site.random in sequence, so an added or moved draw also changes the
 * choices after it.
 */
#include "content/city/buildings/Parts.h"

namespace content::city {
namespace {

using namespace colors;

/// Shops or doors on the streets, and plain windows elsewhere.
void AddStreetLevel(Site& site, Color wallAbove, float shopChance) {
    const Color tint = Lerp(wallAbove, kChalk, 0.6f);
    for (int side = 0; side < 4; ++side) {
        const Mason wall = site.Wall(side);
        const float length = site.WallLength(side);
        const bool hasDoor = side == 0 || site.onStreet[side];
        // Side 0 has a door even away from a street. The chance is tested last, so sides without a
        // door, or no longer than 8, take no draw for it.
        if (hasDoor && length > 8 && site.random.Chance(shopChance)) {
            AddShops(wall, length, site.random);
        } else {
            AddGroundFloor(wall, length, {hasDoor ? tiles::kEntrance : tiles::kBase, tint});
        }
    }
}

/// A false front that climbs in steps above a gable.
void AddSteppedGable(const Mason& wall, float w, float eaves, float ridge, Color color) {
    constexpr int kSteps = 3;
    // The top step ends 0.9 above the ridge, which hides the roof's end. With eaves at 9 and the
    // ridge at 12.6, each step rises 1.5 and they end at 10.5, 12 and 13.5.
    const float rise = (ridge + 0.9f - eaves) / kSteps;
    for (int step = 0; step < kSteps; ++step) {
        // The cast keeps the division from truncating to 0, which would make all steps equally
        // wide. For w = 6 the half widths are 6, about 4.03 and about 2.07.
        const float half = Lerp(w, 0.1f, static_cast<float>(step) / kSteps);
        const Rect plan{{-half, -0.25f}, {half, 0.3f}};
        wall.Walls(plan, eaves + rise * step, eaves + rise * (step + 1), color);
        wall.Floor(plan, eaves + rise * (step + 1), kChalk);
    }
}

void AddDormer(const Mason& mason, Vec3 sill, Color wall, const Skin& cover) {
    const Mason dormer = mason.Near().At(sill);
    dormer.Sign({0, 0.65f, 0}, {1.5f, 1.3f}, tiles::kSmallWindow);
    dormer.Face({{-0.75f, 1.3f, 0}, {0.75f, 1.3f, 0}, {0, 1.9f, 0}}, wall);
    // The cheeks are triangles whose lower edge climbs 1.3 over a depth of 2, leaving no wall
    // below the roof slope they sink into. The second lists its corners in mirrored order so that
    // it too faces outward.
    dormer.Face({{0.75f, 0, 0}, {0.75f, 1.3f, 2}, {0.75f, 1.3f, 0}}, wall);
    dormer.Face({{-0.75f, 1.3f, 2}, {-0.75f, 0, 0}, {-0.75f, 1.3f, 0}}, wall);
    // The ridge runs back to 3 but the eaves only to 2, because the higher edge meets the main
    // slope further in.
    dormer.Face({{0.95f, 1.2f, -0.2f}, {0.95f, 1.2f, 2}, {0, 1.95f, 3}, {0, 1.95f, -0.2f}}, cover);
    dormer.Face({{-0.95f, 1.2f, 2}, {-0.95f, 1.2f, -0.2f}, {0, 1.95f, -0.2f}, {0, 1.95f, 3}},
                cover);
}

/// The garden path meets the second bay from the west, whichever way the house faces.
void AddCottageFront(const Site& site, const facades::Cottage& cottage, float height) {
    const Mason wall = site.Wall(0);
    const bool westIsLeft = wall.ToWorld(kRight).x > wall.ToWorld({}).x;
    // If west lies to the right, one plain tile goes first and shifts the front pattern along.
    // With w = 6 and a tile 3 wide, plain wall covers -6 to -3 and the front sheet the remaining
    // 9.
    const float lead = westIsLeft ? 0 : cottage.plain.tile.unitSize.x;
    if (lead > 0) wall.Sheet({-site.w, 0, 0}, kRight * lead, kUp * height, cottage.plain);
    wall.Sheet({lead - site.w, 0, 0}, kRight * (2 * site.w - lead), kUp * height, cottage.front);
}

}  // namespace

void RaiseApartments(Site& site) {
    constexpr float kFrieze = 0.7f;
    const Facade& facade = facades::kApartments[site.variant % std::size(facades::kApartments)];
    const Color trim = site.random.Chance(0.7f) ? kChalk : site.random.Pick(kRoofs);
    site.MakeSolid();
    AddStreetLevel(site, facade.wall, 0.85f);
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top - kFrieze, facade);
    site.mason.Walls(site.Footprint(), site.top - kFrieze, site.top, trim);
    AddFlatRoof(site, trim, 0.5f);
    // More than 12 units of front leave room for the 9 unit board. It takes the place of the roof
    // clutter, so the two can't collide.
    if (site.top < 15 && site.w > 6 && site.random.Chance(0.25f)) {
        AddBillboard(site.mason.At({0, site.top, 2 - site.d}), {9, 4.5f}, 1.2f,
                     site.random.Pick(tiles::kPosters));
    } else {
        AddRoofClutter(site, facade.wall);
    }
}

void RaiseTownhouse(Site& site) {
    const Facade& facade = site.random.Pick(facades::kTownhouses);
    const PitchedRoof roof{site.top, {tiles::kRoofTiles, site.random.Pick(kRoofs)}};
    const Color plaster = facade.wall;
    site.MakeSolid();
    AddStreetLevel(site, plaster, 0.55f);
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top, facade);

    if (site.w < 5.5f && site.random.Chance(0.75f)) {
        // Turning the frame by 90 degrees swaps width and depth, hence site.d before site.w. The
        // gable then faces the street.
        const float ridge = AddGableRoof(site.mason.At(Vec3{0}, 90), site.d, site.w, roof, plaster);
        const Mason front = site.Wall(0).Near();
        const bool stepped = site.random.Chance(0.45f);
        if (stepped) AddSteppedGable(front, site.w, site.top, ridge, plaster);
        // The steps stand 0.25 in front of the wall, so a window on them must sit at -0.31 to be
        // seen.
        front.Sign({0, site.top + 1, stepped ? -0.31f : -kProud}, {1.1f, 1.1f},
                   tiles::kSmallWindow);
        AddChimneyStack(site.mason, {1.4f, ridge - 1.4f, 2}, 2.1f);
        return;
    }
    const float ridge = AddGableRoof(site.mason, site.w, site.d, roof, plaster);
    for (float x : {-site.w * 0.45f, site.w * 0.45f}) {
        AddDormer(site.mason, {x, site.top + 0.55f, 1.4f - site.d}, plaster, roof.cover);
    }
    AddChimneyStack(site.mason, {site.w - 1, ridge - 1.2f, 1}, 2);
}

void RaiseVilla(Site& site) {
    constexpr float kFloor = 3.3f;
    const facades::Cottage& cottage = site.random.Pick(facades::kCottages);
    const Color tint = cottage.plain.wall;
    const PitchedRoof roof{site.top, {tiles::kRoofTiles, site.random.Pick(kRoofs)}};
    // The limit is 5.6: a top of 6.6 gives two storeys, while a top of 5 gives one, whose ground
    // floor then runs up to the eaves.
    const bool twoStoreys = site.top > 2 * kFloor - 1;
    const float split = twoStoreys ? kFloor : site.top;
    site.MakeSolid();
    // Side 0 is left out because AddCottageFront lays it, up to the same split.
    for (int side = 1; side < 4; ++side) {
        AddGroundFloor(site.Wall(side), site.WallLength(side), cottage.plain, split);
    }
    AddCottageFront(site, cottage, split);
    if (twoStoreys) site.mason.Walls(site.Footprint(), kFloor, site.top, cottage.plain);
    const float ridge = site.random.Chance(0.5f) ? AddHipRoof(site.mason, site.w, site.d, roof)
                                                 : AddGableRoof(site.mason, site.w, site.d, roof,
                                                                {tiles::kPlanks, tint});
    AddChimneyStack(site.mason, {2, ridge - 1.5f, 1.2f}, 2.2f);
    if (!twoStoreys)
        return AddDormer(site.mason, {0, site.top + 0.4f, 1.2f - site.d}, tint, roof.cover);

    const Mason porch = site.Wall(0).Near();
    // The canopy rises from 2.9 at its outer edge to 3.6 at the wall. That is above the 3.3 split,
    // so it needs the upper storey behind it.
    porch.Sheet({-3.4f, 2.9f, -2}, kRight * 6.8f, {0, 0.7f, 2}, roof.cover);
    porch.Ceiling({{-3.4f, -2}, {3.4f, 0}}, 2.9f, kChalk);
    for (float x : {-3.1f, 3.1f}) porch.Beam({x, 0, -1.8f}, {x, 2.9f, -1.8f}, 0.2f, kChalk);
}

void RaiseBeachHotel(Site& site) {
    const Facade& facade = site.random.Pick(facades::kHotels);
    const Color tint = facade.wall;
    const Color accent = site.random.Pick(std::array{kTeal, kPink, kOrange, palette::kCoral});
    site.MakeSolid();
    for (int side = 0; side < 4; ++side) {
        const Mason wall = site.Wall(side);
        const float length = site.WallLength(side);
        AddGroundFloor(wall, length, {tiles::kLobby, tint});
        wall.Sheet({-length / 2, kGroundFloorHeight, 0}, kRight * length,
                   kUp * (site.top - kGroundFloorHeight - 0.7f), facade);
    }
    site.mason.Walls(site.Footprint(), site.top - 0.7f, site.top, accent);
    AddFlatRoof(site, accent, 0.8f);
    const Mason front = site.Wall(0);
    front.Box({-1.5f, kGroundFloorHeight, -0.2f}, {1.5f, site.top + 1.2f, 0.2f}, accent);
    const int stripes = site.random.Int(0, tiles::kAwningCount);
    // The awnings cover -13 to -2 and 2 to 13, clear of the upright accent box between -1.5 and
    // 1.5. Such fixed positions need a front at least 26 long.
    for (float left : {-13.0f, 2.0f}) AddAwning(front.At(kUp * 0.5f), left, left + 11, stripes);
    AddBillboard(site.mason.At({0, site.top, 1.5f - site.d}), {16, 2.7f}, 1.6f,
                 site.random.Pick(tiles::kHotelSigns));
    AddRoofTerrace(site.mason.At({-8, site.top, 2}));
    site.mason.Near().SolidBox({6, site.top, 2}, {11, site.top + 2.6f, 5.5f},
                               {tiles::kMasonry, tint}, accent);
}

}  // namespace content::city
