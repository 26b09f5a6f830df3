// The buildings that the player has business at.

#include "content/city/Places.h"
#include "content/city/buildings/Parts.h"

namespace content::city {

using namespace colors;

namespace {

/// The inside of a workshop whose inner walls stand at x = ±`w` and z = ±`d`: a dark skirting, a
/// bench under a board of tools on the left, tyres and drums on the right, and shelves at the back.
/// All of it keeps to the walls, so that the middle stays free for a car.
void FurnishWorkshop(const Mason& inside, float w, float d) {
    // The skirting lies on the left, right and back walls only; the front has the door. Nothing in
    // this function adds a collider, so the furniture does not stop a car or a walker.
    constexpr float kSkirting = 1.1f;
    constexpr float kCoat = 0.04f;
    const Skin blocks{tiles::kMasonry, kSlate.Shaded(1.25f)};
    inside.Box({-w, 0, -d}, {kCoat - w, kSkirting, d}, blocks);
    inside.Box({w - kCoat, 0, -d}, {w, kSkirting, d}, blocks);
    inside.Box({-w, 0, d - kCoat}, {w, kSkirting, d}, blocks);

    // The bench, its board, and what hangs there.
    const Skin planks{tiles::kPlanks, kWood};
    // The bench top ends at 0.96, the height at which the pot and the box further down are set.
    // Moving the bench means moving them too.
    inside.Box({-w, 0.86f, -4}, {0.75f - w, 0.96f, 0.5f}, planks);
    inside.Box({-w, 0.25f, -3.9f}, {0.7f - w, 0.3f, 0.4f}, planks);
    for (float z : {-3.9f, 0.3f}) {
        for (float x : {0.02f, 0.62f})
            inside.Box({x - w, 0, z}, {x + 0.08f - w, 0.86f, z + 0.1f}, kSlate);
    }
    inside.Box({-w, 1.25f, -3.8f}, {0.03f - w, 2.45f, 0.3f}, {tiles::kPlanks, kCream});
    const std::pair<float, Color> tools[]{{-3.4f, kRed},   {-2.9f, kSteel},  {-2.4f, kBlue},
                                          {-1.7f, kSteel}, {-1.1f, kYellow}, {-0.5f, kRed}};
    // Each tool is a T of two boxes: a thin handle from 1.45 to 2.2 and a wider head over its
    // upper end. Both start at 0.03, the front of the board.
    for (const auto& [z, color] : tools) {
        inside.Box({0.03f - w, 1.45f, z - 0.05f}, {0.07f - w, 2.2f, z + 0.05f}, color);
        inside.Box({0.03f - w, 2.05f, z - 0.14f}, {0.07f - w, 2.2f, z + 0.14f}, color);
    }
    inside.At({0.35f - w, 0.96f, -1.4f})
        .Lathe(6, {{0.16f, 0, kRed}, {0.16f, 0.3f, kRed}, {0, 0.3f}});
    inside.Box({0.15f - w, 0.96f, -3.4f}, {0.6f - w, 1.26f, -2.6f}, kRed.Shaded(0.85f));

    // Tyres in stacks and drums of oil.
    for (const float z : {-4.2f, -3.1f, -2.0f}) {
        // The stacks at -4.2 and -3.1 get four tyres and the one at -2.0 gets three.
        const int tyres = z < -3 ? 4 : 3;
        for (int i = 0; i < tyres; ++i) {
            // A tyre is 0.24 high and the step is 0.25, which leaves a thin gap so that the faces
            // of neighbours do not coincide.
            const float y = 0.25f * static_cast<float>(i);
            inside.At({w - 0.45f, y, z})
                .Lathe(10, {{0.42f, 0, kInk},
                            {0.44f, 0.12f, kInk},
                            {0.42f, 0.24f, kInk},
                            {0.2f, 0.24f, kSlate},
                            {0, 0.2f}});
        }
    }
    const Color drums[]{kRed, kBlue, kRed.Shaded(0.8f)};
    for (int i = 0; i < 3; ++i) {
        const float z = 0.6f + 0.7f * static_cast<float>(i);
        const Color paint = drums[i];
        // The ribs reach 0.31 from the axis, so at 0.38 from the wall the drums also clear the
        // skirting, 0.04 thick.
        inside.At({w - 0.38f, 0, z})
            .Lathe(10, {{0.3f, 0, paint},
                        {0.31f, 0.3f, paint.Shaded(0.8f)},
                        {0.3f, 0.34f, paint},
                        {0.31f, 0.6f, paint.Shaded(0.8f)},
                        {0.3f, 0.64f, paint},
                        {0.3f, 0.9f, kSteel},
                        {0, 0.9f}});
    }

    // Shelves of crates along the back, beside the poster.
    for (const float x : {-w + 0.2f, w - 2.4f}) {
        // The boards lie 0.8 above each `y`, with their tops at 0.86, 1.76 and 2.66. The last one
        // carries no crate because the posts end at 2.7.
        for (const float y : {0.0f, 0.9f, 1.8f}) {
            inside.Box({x, y + 0.8f, d - 0.6f}, {x + 2.2f, y + 0.86f, d}, kSteel);
            if (y < 1.8f)
                inside.Box({x + 0.2f, y + 0.86f, d - 0.55f}, {x + 0.9f, y + 1.5f, d - 0.05f},
                           {tiles::kCrate, kWood});
        }
        for (const float post : {x, x + 2.14f})
            inside.Box({post, 0, d - 0.6f}, {post + 0.06f, 2.7f, d}, kSteel);
        // This crate stands on the floor, and its 0.62 fits under the lowest board at 0.8.
        inside.Box({x + 1.2f, 0, d - 0.55f}, {x + 1.9f, 0.62f, d - 0.05f}, {tiles::kCrate, kWood});
    }
}

}  // namespace

void RaiseHome(Site& site) {
    // The whole block becomes solid first; the walls that follow are only its looks.
    site.MakeSolid();
    for (int side = 0; side < 4; ++side) {
        AddGroundFloor(site.Wall(side), site.WallLength(side), facades::kCottages[1].plain);
    }
    // The walls are stacked without gaps: ground floor, upper floors, then a teal band over the
    // last 0.4. A `site.top` below `kGroundFloorHeight` + 0.4 would turn the middle part upside
    // down.
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top - 0.4f, facades::kHotels[0]);
    site.mason.Walls(site.Footprint(), site.top - 0.4f, site.top, kTeal);
    AddFlatRoof(site, kTeal, 0.9f);

    const Mason front = site.Wall(0);
    // In the frame of a wall, -z points out to the street. The bay stands 0.2 proud, so its door
    // and window are measured from -0.2 and not from the wall.
    front.Box({0, 0, -0.2f}, {6, site.top + 1, 0.4f}, {tiles::kPlanks, kWood});
    front.Sign({3, 1.45f, -0.2f - kProud}, {2, 2.7f}, tiles::kDoor);
    front.Sign({3, 5.6f, -0.2f - kProud}, {2, 2}, tiles::kSmallWindow);
    // Raising the frame by 0.6 lifts the bottom of the valance from 2.28 to 2.88, just over the
    // top of the door at 2.8.
    AddAwning(front.At({0, 0.6f, -0.2f}), 1, 5, 2);
    front.Near().Box({-8.6f, 0, -0.9f}, {-0.4f, 0.9f, 0}, {tiles::kLeaves, kHedge}, tiles::kBlooms);
    // Front corner on the +x side, 1 in from both edges.
    AddFlag(site.mason, {site.w - 1, site.top, 1 - site.d}, 4.5f, kOrange);
    AddRoofTerrace(site.mason.At({-4.8f, site.top, 0}));
}

void RaisePoliceStation(Site& site) {
    constexpr Color kWalls = Color::Hex(0xDCE6F7);
    site.MakeSolid();
    for (int side = 0; side < 4; ++side) {
        AddGroundFloor(site.Wall(side), site.WallLength(side),
                       {tiles::kBase, Color::Hex(0x8FAEE6)});
    }
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top - 1, facades::kWhiteGrid);
    site.mason.Walls(site.Footprint(), site.top - 1, site.top, kNavy);
    AddFlatRoof(site, kNavy, 0.6f);
    // Has to stay clear of the flags and the billboard, which line the front edge of the same
    // roof.
    AddRoofClutter(site, kWalls);

    const Mason front = site.Wall(0);
    front.Box({-6, 0, -0.25f}, {6, 6.4f, 0}, {tiles::kMasonry, kChalk});
    front.Sign({0, 1.7f, -0.25f - kProud}, {3, 3.2f}, tiles::kDoor);
    front.Sign({0, 5.1f, -0.25f - kProud}, {11, 1.9f}, tiles::kPoliceSign);
    // One loop sets the lamps and the flags: lamps beside the door at ±3.2, flags on the roof at
    // twice that, ±6.4, outside the billboard's ends at ±5.5.
    for (float x : {-3.2f, 3.2f}) {
        front.Near()
            .At({x, 2.4f, -0.6f})
            .Lathe(6, {{0, 0, kNavy},
                       {0.3f, 0.2f, {tiles::kLampGlass, kBlue}},
                       {0.4f, 0.9f, kNavy},
                       {0, 1.2f}});
        AddFlag(site.mason, {x * 2, site.top, 1 - site.d}, 5, kBlue);
    }
    AddBillboard(site.mason.At({0, site.top, 1.5f - site.d}), {11, 2}, 2.4f, tiles::kPoliceSign);
}

/// A shell that a car drives into. Its door belongs to whoever runs the garage.
void RaiseGarage(Site& site) {
    // `MakeSolid` is not used here, since it would fill the room that the car needs. Each wall is
    // a solid box of its own instead.
    constexpr float kWall = 0.5f;
    const float w = site.w;
    const float d = site.d;
    const float jamb = places::kGarageDoorSize.x / 2;
    const float lintel = places::kGarageDoorSize.y;
    const Skin brick{tiles::kMasonry, palette::kBrick.Shaded(1.15f)};
    const Mason& mason = site.mason;
    // The side walls start behind the two front pieces and the back wall fits between the sides,
    // so no two boxes overlap at the corners.
    mason.SolidBox({-w, 0, kWall - d}, {kWall - w, lintel, d}, brick);
    mason.SolidBox({w - kWall, 0, kWall - d}, {w, lintel, d}, brick);
    mason.SolidBox({kWall - w, 0, d - kWall}, {w - kWall, lintel, d}, brick);
    mason.SolidBox({-w, 0, -d}, {-jamb, lintel, kWall - d}, brick);
    mason.SolidBox({jamb, 0, -d}, {w, lintel, kWall - d}, brick);
    // One block from the lintel to the top is the collider for both ceiling and roof. `lintel` is
    // thus the headroom over the whole floor, not just in the doorway.
    mason.Solid({-w, lintel, -d}, {w, site.top, d});
    mason.Walls(site.Footprint(), lintel, site.top, {tiles::kCorrugated, kSlate});
    mason.Ceiling(site.Footprint(), lintel, kSteel);
    AddFlatRoof(site, kYellow, 0.2f);

    const Mason front = site.Wall(0).Near();
    front.Sign({0, lintel + 0.7f, -0.25f}, {8, 1.3f}, tiles::kGarageSign);
    for (float x : {-jamb - 0.4f, jamb}) {
        // The strip is drawn from its right edge to the left. It starts at -`jamb` on the left and
        // at `jamb` + 0.4 on the right, so both stripes lie beside the opening.
        front.Sheet({x + 0.4f, 0, -kProud}, kUp * lintel, kRight * -0.4f, tiles::kHazardStripes);
    }
    for (float x : {-3.2f, 0.0f, 3.2f})
        mason.Near().Ceiling({{x - 0.3f, -4.5f}, {x + 0.3f, 4.5f}}, lintel - 0.05f,
                             tiles::kLampGlass);
    mason.Near().Sign({0, 2.3f, d - kWall - kProud}, {5, 2.5f}, tiles::kPosters[2]);
    // Takes the half sizes of the room, measured to the inner faces of the walls, not those of the
    // site.
    FurnishWorkshop(mason.Near(), w - kWall, d - kWall);

    // On the roof: a ridge of roof lights, the workshop's condensers, and a ladder up the side.
    const Mason roof = mason.Near().At(kUp * site.top);
    // The roof lights are 1.5 wide; shrunk by 0.6 on each side, they end in a flat top 0.3 wide.
    const Rect lights{{-2.5f, -d + 2}, {-1, d - 4}};
    roof.Walls(lights, 0, 0.3f, kChalk);
    roof.Loft(lights, 0.3f, Grown(lights, -0.6f), 0.8f, {tiles::kLampGlass, kGlassHigh});
    // These also pass through the test for secret targets, so the roof may end up without them.
    AddCondensers(roof.At({w - 2.5f, 0, d - 1.8f}, 180));
    // Near one end of wall 3, and 0.3 out from it. The ladder is only drawn and has no collider.
    const Mason ladder = site.Wall(3).Near().At({site.WallLength(3) / 2 - 1.5f, 0, -0.3f});
    for (float x : {-0.35f, 0.35f}) ladder.Beam({x, 0, 0}, {x, site.top + 1, 0}, 0.08f, kSteel);
    // Rungs stop short of `site.top` + 0.6, while the rails go on to 1 above the roof.
    for (float y = 0.4f; y < site.top + 0.6f; y += 0.4f)
        ladder.Sign({0, y, 0}, {0.7f, 0.06f}, kSteel);
}

/// A canopy on posts, in front of a workshop.
void RaiseRepairShop(Site& site) {
    constexpr float kWorkshopDepth = 8;
    const float w = site.w;
    const float d = site.d;
    // The workshop fills the back 8 of the depth, and `wall` is the z of its front. With `d` at 10
    // that is 2, which leaves 12 under the canopy.
    const float wall = d - kWorkshopDepth;
    const float soffit = site.top - 1.1f;
    const Mason& mason = site.mason;
    mason.Solid({-w, 0, wall}, {w, soffit, d});
    mason.Walls({{-w, wall}, {w, d}}, 0, soffit, {tiles::kShedDoors, palette::kMint});
    // The canopy covers the whole site, workshop included, and is 1.1 thick. What drives in has to
    // fit under `soffit`.
    mason.SolidBox({-w, soffit, -d}, {w, site.top, d}, kTeal, {tiles::kRoofFelt, kChalk});
    // Growing the footprint by `kProud` holds the strip of light just outside the edge of the
    // canopy.
    mason.Near().Walls(Grown(site.Footprint(), kProud), soffit, soffit + 0.25f,
                       {tiles::kLampGlass, kYellow});
    for (float x : {-w, w - 0.6f}) {
        // Only the front corners need posts, because the workshop stands under the back.
        mason.SolidBox({x, 0, -d}, {x + 0.6f, soffit, 0.6f - d}, kChalk);
        const Mason tyres = mason.Near().At({x * 0.86f, 0, wall - 1});
        tyres.Lathe(8, {{0.55f, 0, {tiles::kPlanks, kSlate}},
                        {0.55f, 1.3f, kSlate},
                        {0.3f, 1.35f, kInk},
                        {0, 1}});
    }
    AddBillboard(mason.At({0, site.top, 1.5f - d}), {12, 2}, 0.6f, tiles::kRepairSign);
    // Each line is 0.2 wide, so the pair covers -2.8 to -2.6 and 2.6 to 2.8 and is centred on the
    // bay. The 0.008 lifts the paint off the ground. They need a `d` above 5 to have any length.
    for (float x : {-2.8f, 2.6f}) {
        mason.Markings().Floor({{x, 1 - d}, {x + 0.2f, wall - 1}}, kLandHeight + 0.008f, kYellow);
    }
}

}  // namespace content::city
