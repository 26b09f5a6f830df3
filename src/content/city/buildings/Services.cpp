// The buildings that the player has business at.

#include "content/city/Places.h"
#include "content/city/buildings/Parts.h"

namespace content::city {

using namespace colors;

void RaiseHome(Site& site) {
    site.MakeSolid();
    for (int side = 0; side < 4; ++side) {
        AddGroundFloor(site.Wall(side), site.WallLength(side), facades::kCottages[1].plain);
    }
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top - 0.4f, facades::kHotels[0]);
    site.mason.Walls(site.Footprint(), site.top - 0.4f, site.top, kTeal);
    AddFlatRoof(site, kTeal, 0.9f);

    const Mason front = site.Wall(0);
    front.Box({0, 0, -0.2f}, {6, site.top + 1, 0.4f}, {tiles::kPlanks, kWood});
    front.Sign({3, 1.45f, -0.2f - kProud}, {2, 2.7f}, tiles::kDoor);
    front.Sign({3, 5.6f, -0.2f - kProud}, {2, 2}, tiles::kSmallWindow);
    AddAwning(front.At({0, 0.6f, -0.2f}), 1, 5, 2);
    front.Near().Box({-8.6f, 0, -0.9f}, {-0.4f, 0.9f, 0}, {tiles::kLeaves, kHedge}, tiles::kBlooms);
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
    AddRoofClutter(site, kWalls);

    const Mason front = site.Wall(0);
    front.Box({-6, 0, -0.25f}, {6, 6.4f, 0}, {tiles::kMasonry, kChalk});
    front.Sign({0, 1.7f, -0.25f - kProud}, {3, 3.2f}, tiles::kDoor);
    front.Sign({0, 5.1f, -0.25f - kProud}, {11, 1.9f}, tiles::kPoliceSign);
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
    constexpr float kWall = 0.5f;
    const float w = site.w;
    const float d = site.d;
    const float jamb = places::kGarageDoorSize.x / 2;
    const float lintel = places::kGarageDoorSize.y;
    const Skin brick{tiles::kMasonry, palette::kBrick.Shaded(1.15f)};
    const Mason& mason = site.mason;
    mason.SolidBox({-w, 0, kWall - d}, {kWall - w, lintel, d}, brick);
    mason.SolidBox({w - kWall, 0, kWall - d}, {w, lintel, d}, brick);
    mason.SolidBox({kWall - w, 0, d - kWall}, {w - kWall, lintel, d}, brick);
    mason.SolidBox({-w, 0, -d}, {-jamb, lintel, kWall - d}, brick);
    mason.SolidBox({jamb, 0, -d}, {w, lintel, kWall - d}, brick);
    mason.Solid({-w, lintel, -d}, {w, site.top, d});
    mason.Walls(site.Footprint(), lintel, site.top, {tiles::kCorrugated, kSlate});
    mason.Ceiling(site.Footprint(), lintel, kSteel);
    AddFlatRoof(site, kYellow, 0.2f);

    const Mason front = site.Wall(0).Near();
    front.Sign({0, lintel + 0.7f, -0.25f}, {8, 1.3f}, tiles::kGarageSign);
    for (float x : {-jamb - 0.4f, jamb}) {
        front.Sheet({x + 0.4f, 0, -kProud}, kUp * lintel, kRight * -0.4f, tiles::kHazardStripes);
    }
    mason.Near().Ceiling({{-0.4f, -4}, {0.4f, 4}}, lintel - 0.05f, tiles::kLampGlass);
    mason.Near().Sign({0, 2.3f, d - kWall - kProud}, {5, 2.5f}, tiles::kPosters[2]);
}

/// A canopy on posts, in front of a workshop.
void RaiseRepairShop(Site& site) {
    constexpr float kWorkshopDepth = 8;
    const float w = site.w;
    const float d = site.d;
    const float wall = d - kWorkshopDepth;
    const float soffit = site.top - 1.1f;
    const Mason& mason = site.mason;
    mason.Solid({-w, 0, wall}, {w, soffit, d});
    mason.Walls({{-w, wall}, {w, d}}, 0, soffit, {tiles::kShedDoors, palette::kMint});
    mason.SolidBox({-w, soffit, -d}, {w, site.top, d}, kTeal, {tiles::kRoofFelt, kChalk});
    mason.Near().Walls(Grown(site.Footprint(), kProud), soffit, soffit + 0.25f,
                       {tiles::kLampGlass, kYellow});
    for (float x : {-w, w - 0.6f}) {
        mason.SolidBox({x, 0, -d}, {x + 0.6f, soffit, 0.6f - d}, kChalk);
        const Mason tyres = mason.Near().At({x * 0.86f, 0, wall - 1});
        tyres.Lathe(8, {{0.55f, 0, {tiles::kPlanks, kSlate}},
                        {0.55f, 1.3f, kSlate},
                        {0.3f, 1.35f, kInk},
                        {0, 1}});
    }
    AddBillboard(mason.At({0, site.top, 1.5f - d}), {12, 2}, 0.6f, tiles::kRepairSign);
    for (float x : {-2.8f, 2.6f}) {
        mason.Markings().Floor({{x, 1 - d}, {x + 0.2f, wall - 1}}, kLandHeight + 0.008f, kYellow);
    }
}

}  // namespace content::city
