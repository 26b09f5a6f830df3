/*
 * Builds tall buildings from a Site that is altered along the way. RaiseTower and RaiseSpire both
 * start with RaiseTier, which puts up the walls and flat roof of one tier, and then crown it;
 * RaiseGrandHotel puts up its own walls. Ground floors are laid before site.mason is swapped for
 * its Far() version, and what follows on the roof starts from that swapped mason. Choices are
 * drawn from site.random as the work proceeds, so reordering calls changes how a given site turns
 * out.
 */
#include "content/city/buildings/Parts.h"

namespace content::city {
namespace {

using namespace colors;

struct TowerLook {
    Facade facade;
    Color trim;
    Color tint = kWhite;
};

constexpr TowerLook kLooks[]{
    {facades::kCoralRibbons, kChalk}, {facades::kGlass, kChalk, Color::Hex(0xC4FFE6)},
    {facades::kButterGrid, kChalk},   {facades::kSandstonePiers, kCream},
    {facades::kGlass, kChalk},        {facades::kPeachPiers, kCream},
    {facades::kWhiteGrid, kRed},      {facades::kRedBrick, kCream},
    {facades::kWhiteRibbons, kTeal},  {facades::kGlass, kChalk, Color::Hex(0xB4C8FF)},
    {facades::kBlueGrid, kChalk},
};

/// The tiers of one tower share a variant.
const TowerLook& LookOf(const Site& site) {
    // The remainder keeps the index inside the table: with its 11 looks, variant 13 gives index 2,
    // the butter grid.
    return kLooks[site.variant % std::size(kLooks)];
}

void RaiseTier(Site& site) {
    const TowerLook& look = LookOf(site);
    site.MakeSolid();
    if (site.base == 0) {
        for (int side = 0; side < 4; ++side) {
            // onStreet is tested first, so a side away from the street draws no random number and
            // gets the plain lobby.
            if (site.onStreet[side] && site.random.Chance(0.6f)) {
                AddShops(site.Wall(side), site.WallLength(side), site.random);
            } else {
                AddGroundFloor(site.Wall(side), site.WallLength(side), {tiles::kLobby, kStone});
            }
        }
    }
    site.mason = site.mason.Far();
    constexpr float kFrieze = 1.1f;
    // A tier on the ground starts its facade above the ground floor, a higher one at its own base.
    // The last 1.1 below the top goes to the trim: a tier that ends at 40 has facade up to 38.9.
    const float bottom = std::max(site.base, kGroundFloorHeight);
    site.mason.Walls(site.Footprint(), bottom, site.top - kFrieze, {look.facade, look.tint});
    site.mason.Walls(site.Footprint(), site.top - kFrieze, site.top, look.trim);
    AddFlatRoof(site, look.trim);
}

// Rings are given as radius, height and skin. The last radius is 0, which closes the mast to a
// point.
void AddMast(const Mason& mason, float height) {
    mason.Lathe(4, {{0.8f, 0, kChalk},
                    {0.55f, height * 0.35f, kRed},
                    {0.35f, height * 0.6f, kChalk},
                    {0.2f, height * 0.8f, {tiles::kLampGlass, kRed}},
                    {0, height}});
}

// A square whose corners lie 1.7 from its centre has a half side of 1.7 / 1.414, about 1.2. The
// inset and the solid box use that same 1.2, so change the three together.
void AddPinnacles(const Site& site, Color body, Color cap) {
    for (float x : {1.2f - site.w, site.w - 1.2f}) {
        for (float z : {1.2f - site.d, site.d - 1.2f}) {
            const Mason corner = site.mason.At({x, site.top, z});
            corner.Lathe(4, {{1.7f, 0, {tiles::kMasonry, body}},
                             {1.7f, 2.2f, kChalk},
                             {2.1f, 2.6f, {tiles::kCorrugated, cap}},
                             {0.7f, 4, cap},
                             {0, 6.5f}});
            corner.Solid({-1.2f, 0, -1.2f}, {1.2f, 2.6f, 1.2f});
        }
    }
}

}  // namespace

void RaiseTower(Site& site) {
    RaiseTier(site);
    if (!site.topmost) return;
    const TowerLook& look = LookOf(site);
    const Mason roof = site.mason.At(kUp * site.top);
    if (look.facade.design == Facade::Design::StonePiers) {
        AddPinnacles(site, look.facade.wall, kCopper);
        return AddRoofPlant(site, site.random.Int(0, 4));
    }
    AddRoofClutter(site, look.trim);
    if (site.top > 55) return AddMast(roof.At({0, 0, site.d - 2.5f}), site.random.Float(10, 17));
    // The quarter turn comes first, so the second offset runs along the site's x axis and is
    // measured with site.w, not site.d.
    AddBillboard(roof.At(Vec3{0}, 90).At({0, 0, 1.6f - site.w}), {13, 6.5f}, 1.5f,
                 site.random.Pick(tiles::kPosters));
}

/// The crown of the tallest tower: a stepped lantern and a needle, with a walk all round them.
void RaiseSpire(Site& site) {
    // site.topmost is not tested here, so each call crowns its tier.
    RaiseTier(site);
    const Skin lantern{tiles::kLampGlass, kCream};
    const Mason roof = site.mason.At(kUp * site.top);
    // The box matches the lantern's lowest stage: 3.5 high, with a half side of 5 / 1.414, about
    // 3.5.
    roof.Solid({-3.5f, 0, -3.5f}, {3.5f, 3.5f, 3.5f});
    roof.Lathe(4, {{5, 0, lantern},
                   {5, 3.5f, kYellow},
                   {6, 3.9f, kCopper},
                   {3.2f, 8, lantern},
                   {3.2f, 11, kYellow},
                   {3.9f, 11.3f, kCopper},
                   {1, 18, kYellow},
                   {0, 34}});
}

void RaiseGrandHotel(Site& site) {
    site.MakeSolid();
    for (int side = 0; side < 4; ++side) {
        AddGroundFloor(site.Wall(side), site.WallLength(side), {tiles::kLobby, kCream});
    }
    const Mason front = site.Wall(0);
    site.mason = site.mason.Far();
    // The walls start at the ground floor's height whatever site.base is, so this suits only a
    // building that stands on the ground.
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, site.top - 0.8f, facades::kPeachFlats);
    site.mason.Walls(site.Footprint(), site.top - 0.8f, site.top, kChalk);
    AddFlatRoof(site, kChalk, 0.25f);
    for (float x : {-site.w + 0.3f, -3.0f, 3.0f, site.w - 0.3f}) {
        front.Box({x - 0.4f, 0, -0.2f}, {x + 0.4f, site.top - 0.8f, 0}, kChalk);
    }
    front.Box({-site.w, 3.8f, -0.25f}, {site.w, 4.3f, 0}, kChalk);
    front.Box({-5, 3.3f, -2.6f}, {5, 4.5f, 0}, kRed);
    // The canopy's front lies at z = -2.6, and kProud keeps the sign out of that plane.
    front.Sign({0, 3.9f, -2.6f - kProud}, {7, 1.1f}, tiles::kGrandHotelSign);
    front.Markings().Floor({{-2, -4.4f}, {2, 0}}, kLandHeight + 0.004f, kRed);
    AddBillboard(site.mason.At({0, site.top, 2.4f - site.d}), {21, 3.8f}, 2.4f,
                 tiles::kGrandHotelSign);
    AddPinnacles(site, kPeach, kCopper);
    AddRoofTerrace(site.mason.At({8, site.top, 3}));
    const Mason roof = site.mason.Near().At(kUp * site.top);
    AddCondensers(roof.At({3 - site.w, 0, -1}, 90));
    AddCondensers(roof.At({-2, 0, site.d - 3}));
    AddDish(roof.At({site.w - 3, 0, -3.5f}, 180));
    // These are the x and z of two of the pinnacles. Their tips are at 6.5, so the flags start 1
    // below them; move both together.
    for (float x : {1.2f - site.w, site.w - 1.2f}) {
        AddFlag(site.mason, {x, site.top + 5.5f, 1.2f - site.d}, 3, kRed);
    }
}

}  // namespace content::city
