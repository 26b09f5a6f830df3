// The small fixed things of squares, gardens and yards.

#include "content/city/buildings/Parts.h"

namespace content::city {
namespace {

using namespace colors;

// A hair above the ground, since two surfaces at one height would flicker through each other.
constexpr float kPaintHeight = kLandHeight + 0.008f;

/// Long hedges and fields would be missed from afar; those of a garden are not.
Mason BySize(const Site& site) {
    return site.w > 15 ? site.mason : site.mason.Near();
}

void PaintRing(const Mason& mason, float outer, float inner, Color color) {
    // A profile point's colour covers the band up to the next point, so the last one needs none.
    // Running inward at one height makes a flat ring that faces up, and an inner radius of 0 makes
    // a full disc.
    mason.Markings().Lathe(24, {{outer, kPaintHeight, color}, {inner, kPaintHeight}});
}

}  // namespace

void RaiseFountain(Site& site) {
    constexpr int kSides = 12;
    const float r = site.w;
    const Color spray = Lerp(kPoolWater, kWhite, 0.65f);
    // The drums only block movement. The basin and the bowl are drawn separately below, so a
    // change of radius or height has to be made in both.
    site.mason.SolidDrum(kSides, r, 0, 0.7f);
    site.mason.SolidDrum(6, r * 0.16f, 0, 3);
    site.mason.Lathe(kSides, {{r, 0, kStone},
                              {r, 0.8f, kChalk},
                              {r - 0.6f, 0.8f, kStone},
                              {r - 0.6f, 0.62f, kPoolWater},
                              {0, 0.62f}});
    site.mason.Near().Lathe(8, {{r * 0.25f, 0.6f, kStone},
                                {r * 0.1f, 1.9f, kStone},
                                {r * 0.45f, 2.6f, kChalk},
                                {r * 0.45f, 2.8f, kPoolWater},
                                {r * 0.06f, 2.8f, kStone},
                                {r * 0.05f, 3.8f, kStone},
                                {r * 0.2f, 4.3f, kPoolWater},
                                {0.15f, 4.35f, spray},
                                {0.4f, 5.6f, spray},
                                {0, 5.9f}});
    for (float yaw = 0; yaw < 360; yaw += 60) {
        const Mason jet = site.mason.Near().At(Vec3{0}, yaw);
        // The jet leaves inside the bowl's rim and bends down into the basin. With r = 5 it starts
        // 2 from the centre, turns at 2.7 and lands at 3.2, well within the basin's inner edge at
        // 4.4. The second beam starts 0.05 higher than the first one ends, which covers the joint.
        jet.Beam({0, 2.8f, r * 0.4f}, {0, 2.3f, r * 0.54f}, 0.16f, spray);
        jet.Beam({0, 2.35f, r * 0.54f}, {0, 0.6f, r * 0.64f}, 0.2f, spray);
    }
}

void RaiseBandstand(Site& site) {
    constexpr float kFloor = 0.42f;
    constexpr float kEaves = 4.4f;
    const float r = site.w;
    const Skin copper{tiles::kCorrugated, kCopper};
    // One loop feeds the drawn shape and the hull, so a changed profile can't reach one and miss
    // the other.
    for (const Mason& shape : {site.mason, site.mason.Hull()}) {
        shape.Lathe(8, {{r, kLandHeight, kStone}, {r - 0.8f, kFloor, kWood}, {0, kFloor}});
        // This profile starts at the centre and runs outward, so its first band faces down and
        // forms the ceiling.
        shape.Lathe(8, {{0, kEaves, kCream},
                        {r, kEaves, kChalk},
                        {r, kEaves + 0.4f, copper},
                        {r * 0.4f, kEaves + 1.8f, copper},
                        {0.2f, kEaves + 3.4f, kYellow},
                        {0, kEaves + 4.6f}});
    }
    // Eight posts, set half a step round from the frame's axes. They start at 0, below the floor,
    // so no gap shows at their feet.
    for (float yaw = 22.5f; yaw < 360; yaw += 45) {
        site.mason.At(Vec3{0}, yaw).SolidBox({-0.15f, 0, r - 1.3f}, {0.15f, kEaves, r - 1}, kChalk);
    }
}

void RaiseStall(Site& site) {
    const float w = site.w;
    const float d = site.d;
    const Mason mason = site.mason.Near();
    const Tile cloth = tiles::Awning(site.variant);
    mason.Solid({-w, 0, -d}, {w, 1.1f, d});
    mason.Walls(site.Footprint(), 0, 1.1f, {tiles::kPlanks, kWood});
    mason.Floor(site.Footprint(), 1.1f, tiles::kProduce);
    for (float yaw : {0.0f, 180.0f}) {
        const Mason half = mason.At(Vec3{0}, yaw);
        const Vec3 across = kRight * (2 * w + 0.6f);
        const Vec3 hem{-w - 0.3f, 2.6f, -d - 0.5f};
        // The slope ends at z = 0, where the two halves meet at a height of 3.5. For d = 1 it runs
        // from -1.5 to 0.
        const Vec3 slope{0, 0.9f, d + 0.5f};
        half.Sheet(hem, across, slope, cloth);
        // The same cloth laid from the other end faces the other way, so the awning also shows
        // from below.
        half.Sheet(hem + across, -across, slope, cloth);
        half.Sheet(hem - kUp * 0.3f, across, kUp * 0.3f, cloth);
        for (float x : {-w, w}) half.Beam({x, 0, -d}, {x, 2.8f, -d}, 0.12f, kChalk);
    }
}

void RaiseBeachHut(Site& site) {
    constexpr float kEaves = 2.7f;
    const Skin boards{tiles::kCorrugated, Lerp(site.random.Pick(kAccents), kWhite, 0.3f)};
    site.mason.Solid({-site.w, 0, -site.d}, {site.w, kEaves, site.d});
    site.mason.Walls(site.Footprint(), 0, kEaves, boards);
    // As the frame is turned by 90 degrees, depth and width change places and the gable comes to
    // the front.
    AddGableRoof(site.mason.At(Vec3{0}, 90), site.d, site.w, {kEaves, {tiles::kPlanks, kChalk}},
                 boards);
    site.Wall(0).Near().Sign({0, 1.2f, -kProud}, {1.3f, 2.1f}, tiles::kDoor);
    site.Wall(2).Near().Sign({0, 1.7f, -kProud}, {1, 1}, tiles::kSmallWindow);
}

void RaiseHelipad(Site& site) {
    const Mason paint = site.mason.Markings();
    PaintRing(site.mason, site.w, site.w - 0.8f, kYellow);
    // The disc ends exactly where the yellow ring begins, so both can share one height. The bars
    // painted over the disc need the extra 0.012.
    PaintRing(site.mason, site.w - 0.8f, 0, kSlate);
    const float y = kPaintHeight + 0.012f;
    for (float x : {-3.6f, 2.2f}) paint.Floor({{x, -5}, {x + 1.4f, 5}}, y, kChalk);
    // Fills the gap between the two bars edge to edge, from -2.2 to 2.2, without overlapping them
    // at the same height.
    paint.Floor({{-2.2f, -0.7f}, {2.2f, 0.7f}}, y, kChalk);
    // Edge lights: a glass dome on a squat steel can.
    for (float yaw = 0; yaw < 360; yaw += 45) {
        const Skin glass{tiles::kLampGlass, kOrange};
        // The turn has to come before the step outward. In the other order the lights would all
        // stand in one spot, each merely turned about itself.
        site.mason.Near()
            .At(Vec3{0}, yaw)
            .At({0, kLandHeight, site.w + 0.6f})
            .Lathe(8, {{0.24f, 0, kSlate},
                       {0.24f, 0.14f, kSteel},
                       {0.15f, 0.16f, glass},
                       {0.13f, 0.34f, glass},
                       {0, 0.4f}});
    }
    AddFlag(site.mason, {-site.w - 5, 0, -site.d - 4}, 6, kOrange);
}

/// One row of bays across the middle.
void RaiseCarPark(Site& site) {
    constexpr float kBay = 3;
    // Starting half a bay in leaves equal margins when the width is a whole number of bays. With w
    // = 7.5 the lines fall at -6, -3, 0, 3 and 6.
    for (float x = kBay / 2 - site.w; x < site.w; x += kBay) {
        site.mason.Markings().Floor({{x - 0.07f, -2.8f}, {x + 0.07f, 2.8f}}, kPaintHeight, kChalk);
    }
}

void RaiseHedge(Site& site) {
    const Skin leaves{tiles::kLeaves, kHedge.Shaded(site.random.Float(1, 1.15f))};
    BySize(site).SolidBox({-site.w, 0, -site.d}, {site.w, site.top, site.d}, leaves);
}

void RaisePicketFence(Site& site) {
    site.mason.Near().SolidBox({-site.w, 0, -site.d}, {site.w, site.top, site.d}, tiles::kPickets,
                               kChalk);
}

void RaiseWireFence(Site& site) {
    constexpr float kFooting = 1;
    constexpr float kPostGap = 5;
    const float w = site.w;
    const Mason near = site.mason.Near();
    site.MakeSolid();
    site.mason.Box({-w, 0, -site.d}, {w, kFooting, site.d}, {tiles::kMasonry, kStone}, kStone);
    // The wires start 0.3 above the footing and stay below the top: for a top of 2.4 they run at
    // 1.3, 1.6, 1.9 and 2.2.
    for (float y = kFooting + 0.3f; y < site.top; y += 0.3f)
        near.Beam({-w, y, 0}, {w, y, 0}, 0.05f, kSlate);
    // Rounding fits whole gaps to the length instead of keeping exactly 5. With w = 12 there are 5
    // gaps of 4.8, so 6 posts, the first at -12 and the last at 12.
    const int gaps = RoundToInt(2 * w / kPostGap);
    for (int post = 0; post <= gaps; ++post) {
        const float x = w * (2.0f * post / gaps - 1);
        near.Beam({x, kFooting, 0}, {x, site.top + 0.2f, 0}, 0.18f, kSlate);
    }
}

void RaiseWall(Site& site) {
    site.mason.SolidBox({-site.w, 0, -site.d}, {site.w, site.top, site.d},
                        {tiles::kMasonry, kChalk}, kNavy);
    // Grown by kProud so that the band stands off the wall's faces rather than sharing their
    // plane.
    site.mason.Near().Walls(Grown(site.Footprint(), kProud), site.top - 0.35f, site.top, kNavy);
}

/// Low enough to be walked over.
void RaiseFlowerBed(Site& site) {
    const Rect edge = site.Footprint();
    // The negative growth draws the crown in by 0.5 on each side, so the footprint must be more
    // than 1 wide and deep.
    const Rect crown = Grown(edge, -0.5f);
    const Mason mason = BySize(site);
    mason.Walls(edge, 0, 0.28f, kChalk);
    mason.Loft(edge, 0.28f, crown, 0.6f, tiles::kBlooms);
    mason.Floor(crown, 0.6f, tiles::kBlooms);
}

/// Lines for basketball, and a basket at each end.
void RaiseSportsCourt(Site& site) {
    constexpr float kLine = 0.14f;
    const float w = site.w - 1;
    const float d = site.d - 1;
    PaintRing(site.mason, 2, 2 - kLine, kChalk);
    for (float yaw : {0.0f, 180.0f}) {
        const Mason half = site.mason.At(Vec3{0}, yaw);
        const Mason paint = half.Markings();
        paint.Floor({{-w, -d}, {w, kLine - d}}, kPaintHeight, kChalk);
        // The half turn carries the line at -w over to the other end, while the one about 0 falls
        // on itself and marks the middle.
        for (float x : {-w, -kLine / 2})
            paint.Floor({{x, -d}, {x + kLine, d}}, kPaintHeight, kChalk);
        paint.Floor({{kLine - w, -2.4f}, {5.5f - w, 2.4f}}, kPaintHeight, kTeal);
        // Seen from the end line, the post stands 0.5 to 0.3 behind and the board 0.3 to 0.2
        // behind. The hoop, centred 0.1 in front with a radius of 0.3, just touches the board.
        const Mason basket = half.Near().At({-w, 0, 0});
        basket.SolidBox({-0.5f, 0, -0.1f}, {-0.3f, 3.6f, 0.1f}, kSlate);
        basket.Box({-0.3f, 2.9f, -0.9f}, {-0.2f, 4, 0.9f}, kChalk);
        basket.At({0.1f, 0, 0})
            .Lathe(6, {{0.18f, 2.6f, kChalk}, {0.3f, 3, kOrange}, {0.3f, 3.08f, kInk}, {0, 3.08f}});
    }
}

/// A cabin on stilts that reach down into the sand.
void RaiseLifeguardTower(Site& site) {
    const float w = site.w;
    const float deck = site.top;
    const Mason& mason = site.mason;
    // A quarter turn carries one corner leg to the next corner. This holds only because w serves
    // for both directions; the depth of the site is not used.
    for (float yaw = 0; yaw < 360; yaw += 90) {
        mason.At(Vec3{0}, yaw)
            .SolidBox({w - 0.5f, kSeaLevel, w - 0.5f}, {w - 0.25f, deck, w - 0.25f}, kChalk);
    }
    mason.SolidBox({-w, deck - 0.2f, -w}, {w, deck, w}, kRed, {tiles::kPlanks, kWood});
    mason.SolidBox({-1.2f, deck, -0.8f}, {1.2f, deck + 2.2f, 1.6f}, {facades::kShed, kYellow},
                   kRed);
    mason.At({0, deck + 2.2f, 0.4f}).Lathe(4, {{0, 0, kChalk}, {2.6f, 0, kRed}, {0, 1}});
    AddFlag(mason, {w - 0.2f, deck, 0.2f - w}, 4.5f, kRed);
}

/// A grassy hill that can be walked and driven over, with a cairn on top.
void RaiseKnoll(Site& site) {
    constexpr int kSpokes = 10;
    // The share of the radius, and of the height, at each contour.
    constexpr std::array<Vec2, 4> kProfile{{{1, 0}, {0.72f, 0.36f}, {0.38f, 0.84f}, {0, 1}}};
    std::array<float, kSpokes> reach;
    // One share for each spoke, used at every contour, so a spoke is drawn in along its whole
    // length and the outline turns uneven without folding.
    for (float& share : reach) share = site.random.Float(0.84f, 1);
    const auto point = [&](size_t contour, int spoke) {
        // The modulo closes the ring: spoke 10 gives the very same point as spoke 0, so no seam
        // opens.
        const float angle = 2 * kPi * (spoke % kSpokes) / kSpokes;
        const float radius = kProfile[contour].x * reach[spoke % kSpokes];
        return Vec3{site.w * radius * std::cos(angle), site.top * kProfile[contour].y,
                    site.d * radius * std::sin(angle)};
    };
    for (size_t contour = 0; contour + 1 < kProfile.size(); ++contour) {
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            // Picked outside the loop over shapes, so a patch takes one draw, and higher bands
            // come out 0.03 lighter per contour.
            const Color turf = kGrass.Shaded(site.random.Float(0.9f, 0.97f) + 0.03f * contour);
            for (const Mason& shape : {site.mason.Far(), site.mason.Hull()}) {
                // In the last band both upper points have radius 0 and coincide at the top, so the
                // patch shrinks to a triangle.
                shape.Face({point(contour, spoke), point(contour, spoke + 1),
                            point(contour + 1, spoke + 1), point(contour + 1, spoke)},
                           turf);
            }
        }
    }
    for (const Mason& shape : {site.mason, site.mason.Hull()}) {
        // The cairn starts 0.8 below the summit, so its foot stays buried where the hill falls
        // away.
        shape.At(kUp * site.top)
            .Lathe(5, {{2.2f, -0.8f, kRock}, {1.3f, 1.1f, kRock.Shaded(1.15f)}, {0, 1.6f}});
    }
}

/// A golden gull on a column.
void RaiseStatue(Site& site) {
    const float w = site.w;
    const float top = site.top;
    const Skin stone{tiles::kMasonry, kChalk};
    site.mason.SolidBox({-w, 0, -w}, {w, 1.2f, w}, stone, kStone);
    site.mason.SolidDrum(6, 0.7f, 1.2f, top);
    site.mason.Lathe(6, {{1.1f, 1.2f, kStone},
                         {0.7f, 1.9f, kChalk},
                         {0.6f, top - 0.5f, kStone},
                         {1, top, kStone},
                         {0, top}});
    // A lathe turns about its frame's y axis, so the frame is tipped over to lay the body down.
    // The wings below are given in this tipped frame too.
    const Mason gull = site.mason.At(kUp * (top + 0.5f), Euler(-115, 0, 0));
    gull.Lathe(5, {{0, -1.7f, kYellow},
                   {0.6f, -0.1f, kYellow},
                   {0.32f, 0.9f, kYellow},
                   {0.36f, 1.3f, kOrange},
                   {0, 2}});
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 tip{side * 2.8f, 0.2f, 1.9f};
        // Each wing is laid twice with its corners in opposite order, so that it shows from above
        // and below.
        gull.Face({{0, -0.8f, 0.2f}, {0, 0.7f, 0.2f}, tip}, kYellow);
        gull.Face({{0, 0.7f, 0.2f}, {0, -0.8f, 0.2f}, tip}, kYellow);
    }
}

}  // namespace content::city
