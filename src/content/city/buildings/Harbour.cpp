/*
 * Builds the quay and what floats beside it: warehouses, cranes, containers, tanks, a ship, a
 * pier, a jetty, a slipway, a sailboat and rails. The Raise functions take size, height and random
 * choices from the Site, and the helpers above them stack containers, set piles and lay sloping
 * slabs. What is drawn and what blocks movement are in places laid by separate calls, which have
 * to be kept in step. Parts that stand in water run down past kSeaLevel, so their lower ends stay
 * out of sight.
 */
#include "content/city/buildings/Parts.h"

namespace content::city {
namespace {

using namespace colors;

constexpr float kContainerHeight = 2.6f;
constexpr float kContainerWidth = 2.5f;
constexpr float kBelowWater = kSeaLevel - 2;
constexpr Color kBoards = Color::Hex(0xD8B083);

/// `plan` is two containers wide, and they lie along its length.
void AddContainerStack(const Mason& mason, const Rect& plan, float bottom, int layers,
                       RandomGenerator& random) {
    const float top = bottom + layers * kContainerHeight;
    // One solid serves the whole stack. The containers drawn below add none of their own.
    mason.Solid(AtHeight(plan.min, bottom), AtHeight(plan.max, top));
    const bool alongZ = plan.Size().y > plan.Size().x;
    const float half = std::max(plan.Size().x, plan.Size().y) / 2;
    // Both rows come from the same code, the second by a half turn about the centre. A row fills
    // 2.5 on its own side of the middle line, so the plan's short side has to be 5 for the solid
    // to match.
    for (float yaw : {0.0f, 180.0f}) {
        const Mason row = mason.At(AtHeight(plan.Centre(), bottom), yaw + (alongZ ? 90 : 0));
        const Vec3 up = kUp * kContainerHeight;
        for (int layer = 0; layer < layers; ++layer) {
            // Drawn anew for each layer of each row, so a stack of three takes six paints.
            const Color paint = Lerp(random.Pick(kAccents), kWhite, 0.22f);
            const Skin ribs{tiles::kCorrugated, paint};
            const float y = layer * kContainerHeight;
            row.Picture({-half, y, -kContainerWidth}, kRight * 2.0f * half, up,
                        {tiles::kContainerSide, paint});
            // The two ends run in opposite directions so that both face outward.
            row.Sheet({half, y, -kContainerWidth}, kForward * kContainerWidth, up, ribs);
            row.Sheet({-half, y, 0}, kForward * -kContainerWidth, up, ribs);
            // Only the top layer gets a roof, as the others are covered by the container above.
            // The height is top - bottom because the row's frame already starts at bottom.
            if (layer + 1 == layers)
                row.Floor({{-half, -kContainerWidth}, {half, 0}}, top - bottom, ribs);
        }
    }
}

void AddPiles(const Mason& mason, float w, float d, float deck, float above) {
    // At least two pairs, which also keeps count - 1 from being zero below. With d = 20 there are
    // 5 pairs, from -19.6 to 19.6 and 9.8 apart.
    const int count = std::max(2, RoundToInt(d / 4));
    for (int i = 0; i < count; ++i) {
        const float z = Lerp(0.4f - d, d - 0.4f, static_cast<float>(i) / (count - 1));
        for (float x : {-w, w}) {
            mason.At({x, 0, z}).Lathe(4, {{0.4f, kBelowWater, kChalk},
                                          {0.4f, deck + above, kBlue},
                                          {0, deck + above + 0.1f}});
        }
    }
}

/// A slab whose top face runs down the frame's z from `high` to `low`.
void AddRamp(const Mason& mason, float w, Vec2 high, Vec2 low, const Skin& skin) {
    // In both points x is the position along z and y the height. From {10, 1} to {2, -5} the fall
    // is 6 down and 8 back, which gives a slab 10 long.
    const Vec3 fall{0, low.y - high.y, low.x - high.x};
    const float length = Length(fall);
    // The frame sits at the low end and looks back up the slope, so the slab runs from 0 to its
    // length. Its top is at 0 in that frame, which puts the walking surface exactly on the line
    // between the two points.
    mason.At({0, low.y, low.x}, LookRotation(-fall)).SolidBox({-w, -0.5f, 0}, {w, 0, length}, skin);
}

}  // namespace

void RaiseWarehouse(Site& site) {
    constexpr std::array kPaints{Color::Hex(0x8FB8DC), Color::Hex(0xE8907A), Color::Hex(0xA6D0B4),
                                 Color::Hex(0xF2DCA0), kChalk};
    const Color paint = site.random.Pick(kPaints);
    const Skin ribs{tiles::kCorrugated, paint};
    // The doors, the ribbed sheets and the top storey meet edge to edge, so the site must be
    // taller than a ground floor and a storey together.
    const float band = site.top - kStoreyHeight;
    site.MakeSolid();
    site.mason.Walls(site.Footprint(), 0, kGroundFloorHeight, {tiles::kShedDoors, paint});
    site.mason.Walls(site.Footprint(), kGroundFloorHeight, band, ribs);
    site.mason.Walls(site.Footprint(), band, site.top, {facades::kShed, paint});
    // A row of low roofs, with their gables to the street.
    const int spans = std::max(2, RoundToInt(site.w / 7));
    // Half the width of one roof, so that the spans fill the front exactly. With w = 20 there are
    // 3 spans of half width 6.67, centred at -13.33, 0 and 13.33.
    const float half = site.w / spans;
    const PitchedRoof roof{
        site.top, {tiles::kCorrugated, site.random.Chance(0.5f) ? kSteel : kTerracotta}, 0.42f};
    for (int span = 0; span < spans; ++span) {
        AddGableRoof(site.mason.At({half * (2 * span + 1) - site.w, 0, 0}, 90), site.d, half, roof,
                     ribs);
    }
    site.Wall(0).Sign({0, kGroundFloorHeight + 1.3f, -0.15f}, {13, 2.1f},
                      site.random.Pick(tiles::kFirmSigns));
}

/// A portal on four legs, with a jib that reaches out over its front.
void RaiseCrane(Site& site) {
    constexpr float kLeg = 1.4f;
    constexpr float kJib = 34;
    const float w = site.w;
    const float top = site.top;
    const Color paint = site.variant % 2 ? kOrange : kRed;
    const Mason mason = site.mason.Far();
    // A quarter turn adds one leg, one level beam at 8 and one diagonal rising from it to the head
    // of the next leg. The base is therefore square, and the site's depth is not used.
    for (float yaw = 0; yaw < 360; yaw += 90) {
        const Mason side = mason.At(Vec3{0}, yaw);
        side.SolidBox({-w, 0, -w}, {kLeg - w, top - 1.5f, kLeg - w}, paint);
        // Set 0.1 outside the leg, so the stripes don't share a plane with its paint.
        side.Near().Walls({{-w - 0.1f, -w - 0.1f}, {kLeg - w + 0.1f, kLeg - w + 0.1f}}, 0, 1.8f,
                          tiles::kHazardStripes);
        side.Beam({0.7f - w, 8, 0.7f - w}, {w - 0.7f, 8, 0.7f - w}, 0.8f, paint);
        side.Beam({0.7f - w, 8, 0.7f - w}, {w - 0.7f, top - 1.5f, 0.7f - w}, 0.5f, paint);
    }
    mason.SolidBox({-w, top - 1.5f, -w}, {w, top, w}, paint, {tiles::kRoofFelt, kSteel});
    mason.SolidBox({-2.5f, top, -3}, {2.5f, top + 3.4f, 5}, {facades::kShed, kChalk}, paint);
    mason.SolidBox({-1, top + 3.4f, -kJib}, {1, top + 4.8f, 12}, paint);
    mason.Box({-2, top + 1, 8}, {2, top + 3.4f, 12}, kSlate);
    const Vec3 peak{0, top + 15, 0};
    // Two stout beams near the middle form the mast. The thin ones below tie the peak to points
    // near both ends of the jib, at -32 and 11.
    for (float z : {-2.5f, 2.5f}) mason.Beam({0, top + 4.8f, z}, peak, 0.7f, paint);
    for (float z : {2 - kJib, 11.0f}) mason.Beam({0, top + 4.8f, z}, peak, 0.25f, kChalk);
    // The driver's cab under the jib, and the trolley out on it, which lowers the spreader on
    // four ropes.
    mason.Box({-1.3f, top + 1.1f, -6.5f}, {1.3f, top + 3.4f, -3.5f}, {tiles::kSmallWindow, kChalk},
              kSlate);
    mason.Box({-1.4f, top + 2.7f, -25.4f}, {1.4f, top + 3.4f, -22.6f}, kSlate, kSlate);
    for (float x : {-0.9f, 0.9f}) {
        for (float z : {-1.0f, 1.0f}) {
            // The ropes spread from 0.9 to 3.06 in x and draw in slightly in z. They end at top -
            // 6, the upper face of the spreader, and within its 8 by 2.4 outline.
            mason.Beam({x, top + 2.7f, -24 + z}, {x * 3.4f, top - 6, -24 + z * 0.9f}, 0.08f, kInk);
        }
    }
    mason.Box({-4, top - 6.6f, -25.2f}, {4, top - 6, -22.8f}, tiles::kHazardStripes, kYellow);
}

void RaiseContainers(Site& site) {
    // Rounds to whole containers and lets the base take up the difference, so the stack still ends
    // at site.top. A top of 8 gives 3 layers starting at 0.2; a top of 7.7 also gives 3, sunk by
    // 0.1.
    const int layers = RoundToInt(site.top / kContainerHeight);
    AddContainerStack(site.mason, site.Footprint(), site.top - layers * kContainerHeight, layers,
                      site.random);
}

void RaiseStorageTank(Site& site) {
    constexpr int kSides = 14;
    const float r = site.w;
    const Skin plates{tiles::kRoofFelt, kChalk};
    site.mason.SolidDrum(kSides, r, 0, site.top);
    site.mason.Lathe(kSides,
                     {{r, 0, plates},
                      {r, site.top * 0.62f, site.random.Pick(std::array{kRed, kTeal, kBlue})},
                      {r, site.top * 0.78f, plates},
                      {r, site.top, kSteel},
                      {0, site.top + 0.05f}});
    const Mason ladder = site.mason.Near().At({0, 0, -r});
    for (float x : {-0.4f, 0.4f}) ladder.Beam({x, 0, 0}, {x, site.top + 0.8f, 0}, 0.1f, kSlate);
    for (float y = 0.6f; y < site.top; y += 0.6f) ladder.Sign({0, y, 0}, {0.8f, 0.08f}, kSlate);
}

void RaiseChimney(Site& site) {
    // The drawn foot swells to r + 0.3, so this keeps it 0.1 inside w.
    const float r = site.w - 0.4f;
    const float top = site.top;
    const Skin brick{tiles::kMasonry, palette::kBrick.Shaded(1.15f)};
    site.mason.SolidDrum(8, r, 0, top);
    // Brick heights count from the ground and the painted bands from the top, so the profile rises
    // steadily only if top is more than 36. A chimney of 40 has brick up to 28, then chalk, red
    // and chalk in bands of 4.
    site.mason.Far().Lathe(8, {{r + 0.3f, 0, brick},
                               {r + 0.2f, 12, brick},
                               {r + 0.1f, 24, brick},
                               {r, top - 12, kChalk},
                               {r, top - 8, kRed},
                               {r, top - 4, kChalk},
                               {r, top, kSlate},
                               {r - 0.6f, top, kInk},
                               {0, top}});
}

/// A container ship, bow to the front.
void RaiseShip(Site& site) {
    constexpr float kBowLength = 20;
    const float w = site.w;
    const float d = site.d;
    const float deck = site.top;
    // Where the bow reaches full width: for d = 60 the tip is at -60 and the shoulder at -40.
    const float shoulder = kBowLength - d;
    // The corners go round the ship in order from the tip of the bow. The side strakes join
    // neighbours in this list and the deck uses the same order, so a new corner must go in its
    // place and be added to the deck's face as well.
    const std::array<Vec2, 7> outline{{{0, -d},
                                       {w * 0.7f, 9 - d},
                                       {w, shoulder},
                                       {w, d},
                                       {-w, d},
                                       {-w, shoulder},
                                       {-w * 0.7f, 9 - d}}};
    const Mason mason = site.mason.Far();
    const auto strake = [&](const Mason& target, float bottom, float top, Color color) {
        for (size_t i = 0; i < outline.size(); ++i) {
            // The modulo joins the last corner back to the bow and closes the side.
            const Vec3 along = AtHeight(outline[(i + 1) % outline.size()] - outline[i], 0);
            target.Picture(AtHeight(outline[i], bottom), along, kUp * (top - bottom), color);
        }
    };
    strake(mason, kBelowWater, -0.9f, kRed);
    strake(mason, -0.9f, deck - 0.5f, kNavy.Shaded(1.25f));
    strake(mason, deck - 0.5f, deck, kChalk);
    // The hull's side is a single strake that reaches 2 deeper than the drawn ones.
    strake(mason.Hull(), kBelowWater - 2, deck, kWhite);
    const auto at = [&](int corner) { return AtHeight(outline[corner], deck); };
    for (const Mason& shape : {mason, mason.Hull()}) {
        shape.Face({at(0), at(1), at(2), at(3), at(4), at(5), at(6)}, Color::Hex(0x6FA58A));
    }
    // A box can't follow the taper of the bow, so it begins at the shoulder and leaves the bow to
    // the hull faces. It is kept slightly inside the sides and below the deck.
    mason.Solid({0.1f - w, kBelowWater, shoulder}, {w - 0.1f, deck - 0.05f, d - 0.1f});

    // Stacks are 12 long with gaps of 2, and the limit keeps them clear of the deckhouse at d -
    // 22. With d = 60 the rows start at -38, -24, -10, 4 and 18, so the last ends at 30, ahead of
    // 38.
    for (float z = shoulder + 2; z < d - 36; z += 14) {
        for (float x : {-8.5f, -2.5f, 3.5f}) {
            AddContainerStack(site.mason, {{x, z}, {x + 5, z + 12}}, deck, site.random.Int(1, 4),
                              site.random);
        }
    }
    mason.SolidBox({-8, deck, d - 22}, {8, deck + 9.6f, d - 8}, facades::kWhiteGrid, kSteel);
    mason.SolidBox({-8, deck + 9.6f, d - 22}, {8, deck + 12.8f, d - 15}, facades::kWhiteRibbons,
                   kChalk);
    // The funnel stands on the lower block, behind the upper one, which ends at d - 15.
    mason.At({0, deck + 9.6f, d - 11.5f})
        .Lathe(8,
               {{2.6f, 0, kYellow}, {2.4f, 4, kRed}, {2.3f, 5.5f, kInk}, {2.2f, 7, kInk}, {0, 7}});
    AddFlag(mason, {0, deck, 4 - d}, 7, kRed);
}

void RaisePier(Site& site) {
    const Mason mason = site.mason.Far();
    const float w = site.w;
    const float d = site.d;
    // Raised a little so that the planks don't share a plane with another surface at site.top.
    const float deck = site.top + 0.01f;
    // Solid to the bed, so that a swimmer meets a wall to climb and not a ceiling.
    mason.Solid({-w, kSeaBed, -d}, {w, deck, d});
    mason.Floor(site.Footprint(), deck, {tiles::kPlanks, kBoards});
    mason.Walls(site.Footprint(), deck - 0.6f, deck, kChalk);
    // Set in by 0.2, so the chalk edge of the deck overhangs it.
    mason.Walls(Grown(site.Footprint(), -0.2f), kBelowWater, deck - 0.6f,
                {tiles::kCorrugated, kWood});
    AddPiles(site.mason.Near(), w, d, deck, 0.9f);
    // A pier shorter than it is wide gets no entrance arch.
    if (d < w) return;
    const Mason arch = site.mason.At({0, 0, d - 5});
    // A pass adds one face of the sign and the post on its right. The half turn supplies the back
    // of the sign and the other post.
    for (float yaw : {0.0f, 180.0f}) {
        const Mason side = arch.At(Vec3{0}, yaw);
        side.Sign({0, 6, -0.1f}, {2 * w - 1, 2}, tiles::kPierSign);
        // Stone at the foot, bands of the sign's blue and a capped head on each post.
        side.SolidBox({w - 0.8f, 0, -0.4f}, {w, 7.2f, 0.4f}, kChalk);
        side.Near().Box({w - 0.95f, 0, -0.55f}, {w + 0.1f, 1.1f, 0.55f}, {tiles::kMasonry, kStone},
                        kStone.Shaded(0.9f));
        for (float y : {3.6f, 4.4f})
            side.Near().Box({w - 0.84f, y, -0.44f}, {w + 0.04f, y + 0.22f, 0.44f}, kNavy);
        side.Near().Box({w - 0.95f, 7.2f, -0.55f}, {w + 0.1f, 7.5f, 0.55f}, kNavy);
        side.Near().Loft(Rect{{w - 0.95f, -0.55f}, {w + 0.1f, 0.55f}}, 7.5f,
                         RectAround({w - 0.4f, 0}, {0.3f, 0.3f}), 8.1f, kYellow);
        AddFlag(side, {w - 0.4f, 8.1f, 0}, 2.6f, kRed);
    }
    // A board between the posts behind the sign's two faces, with a gold rim round them.
    arch.Near().Box({0.8f - w, 4.85f, -0.06f}, {w - 0.8f, 7.15f, 0.06f}, kYellow);
}

/// A low landing stage. A gangway leads down to it from the quay at its back.
void RaiseJetty(Site& site) {
    constexpr float kGangway = 8;
    const Skin boards{tiles::kPlanks, kBoards};
    site.mason.SolidBox({-site.w, kSeaLevel - 0.5f, -site.d}, {site.w, site.top, site.d},
                        {tiles::kPlanks, kDarkWood.Shaded(1.3f)}, boards);
    // The gangway starts at land height on the back edge and comes down to the stage 8 further
    // out, so the stage must be deeper than that.
    AddRamp(site.mason, site.w - 0.3f, {site.d, kLandHeight}, {site.d - kGangway, site.top},
            boards);
    AddPiles(site.mason.Near(), site.w, site.d, site.top, 0.9f);
}

void RaiseSlipway(Site& site) {
    constexpr float kToe = kSeaLevel - 2.4f;
    const float w = site.w;
    const float d = site.d;
    AddRamp(site.mason, w, {d, kLandHeight}, {-d, kToe}, {tiles::kMasonry, kStone});
    for (const Mason& shape : {site.mason, site.mason.Hull()}) {
        const Skin stone{tiles::kMasonry, kStone};
        // These triangles close the sides beneath the sloping slab, from the toe up to 0 at the
        // back. The second lists its corners in mirrored order to face the other way.
        shape.Face({{w, kToe, -d}, {w, kToe, d}, {w, 0, d}}, stone);
        shape.Face({{-w, kToe, d}, {-w, kToe, -d}, {-w, 0, d}}, stone);
    }
}

/// At anchor, and so a little off its heading.
void RaiseSailboat(Site& site) {
    constexpr float kDeck = 0.9f;
    const float w = site.w;
    const float d = site.d;
    // The frame's origin lies on the water, so all heights of the boat count from the waterline.
    const Mason boat = site.mason.At(kUp * kSeaLevel, site.random.Float(-25, 25));
    const Color paint = site.random.Pick(kAccents);
    const std::array<Vec3, 5> rail{{{0, kDeck, -d},
                                    {w, kDeck, -d * 0.2f},
                                    {w * 0.8f, kDeck, d},
                                    {-w * 0.8f, kDeck, d},
                                    {-w, kDeck, -d * 0.2f}}};
    // Gives the lower corner under a point of the rail: drawn in to 0.7 of its distance and set
    // 0.3 under water. For a rail point 2 out that is 1.4.
    const auto keel = [](Vec3 point) { return Level(point) * 0.7f - kUp * 0.3f; };
    for (size_t i = 0; i < rail.size(); ++i) {
        const Vec3 next = rail[(i + 1) % rail.size()];
        boat.Face({keel(rail[i]), keel(next), next, rail[i]}, paint);
    }
    boat.Face({rail[0], rail[1], rail[2], rail[3], rail[4]}, kCream);
    // The solid starts at half the length forward, as a box would stick out beside the pointed
    // bow.
    boat.Solid({-w * 0.8f, -1.5f, -d * 0.5f}, {w * 0.8f, kDeck, d});
    boat.Box({-w * 0.5f, kDeck, 0}, {w * 0.5f, kDeck + 0.6f, d * 0.55f}, tiles::kSmallWindow,
             kChalk);
    // Shared by the mast and both sails, so they stay joined when the boat's size changes.
    const Vec3 head{0, 2.3f * d, -0.5f};
    boat.Beam({0, kDeck, -0.5f}, head, 0.14f, kWood);
    const auto sail = [&](Vec3 tack, Vec3 clew, Color color) {
        boat.Face({tack, clew, head}, color);
        // The second face has its corners reversed, which makes the sail visible from both sides.
        boat.Face({clew, tack, head}, color);
    };
    sail({0, 2, -0.4f}, {0.8f, 2, d * 0.9f}, kWhite);
    sail({0, 1.2f, -d * 0.95f}, {0.6f, 1.7f, -0.8f}, Lerp(paint, kWhite, 0.4f));
}

/// Two rails let into the quay, along the depth of the site, between warning lines.
void RaiseRailway(Site& site) {
    const Mason paint = site.mason.Markings();
    const float y = kLandHeight + 0.008f;
    for (float side : {-1.0f, 1.0f}) {
        paint.Floor(RectAround({side * (site.w - 1.7f), 0}, {0.45f, 2 * site.d}), y, kSlate);
        paint.Floor(RectAround({side * site.w, 0}, {0.3f, 2 * site.d}), y, kYellow);
    }
}

}  // namespace content::city
