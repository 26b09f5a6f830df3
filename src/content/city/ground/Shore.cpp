/*
 * Builds the edge of the land, one stretch between neighbouring coast points at a time. LayShore
 * makes a stretch a quay when both its ends have no spread; otherwise LaySlope runs bands down to
 * the sea bed, and steep stretches get boulders as well. Drawn shapes are paired with solid or
 * hull ones, so that what is seen can also be touched.
 */
#include "content/city/Colors.h"
#include "content/city/Mason.h"
#include "content/city/ground/Ground.h"

namespace content::city {
namespace {

/// A line of equal height along the shore, and how wet it looks.
struct Contour {
    float height;
    Color tint;
};

// Heights must go downwards, as LaySlope joins each contour to the next. The tints multiply the
// shore's colour, so it darkens as it gets deeper.
constexpr std::array<Contour, 6> kContours{{
    {kLandHeight, kWhite},
    {-0.7f, kWhite},
    {-1.55f, {0.98f, 0.96f, 0.92f}},
    {kSeaLevel, {0.8f, 0.77f, 0.7f}},
    {-4.2f, {0.5f, 0.72f, 0.72f}},
    {kSeaBed, {0.2f, 0.42f, 0.55f}},
}};

GroundPoint PointOn(const CoastPoint& coast, const Contour& contour) {
    // Steep shore is rock and wide shore is sand: a spread of 0.285 lies halfway between the two.
    const Color dry = Lerp(colors::kRock, colors::kSand, InverseLerp(0.17f, 0.4f, coast.spread));
    return {coast.ShoreAt(contour.height), dry * contour.tint};
}

void LaySlope(Ground& ground, const CoastPoint& from, const CoastPoint& to) {
    for (size_t i = 0; i + 1 < kContours.size(); ++i) {
        // Down at one point, across, and up at the other: anticlockwise from above, provided the
        // coast itself runs anticlockwise.
        const std::array corners{PointOn(from, kContours[i]), PointOn(from, kContours[i + 1]),
                                 PointOn(to, kContours[i + 1]), PointOn(to, kContours[i])};
        AddGroundFace(ground.base[Cover::Sand], corners);
        AddGroundFace(ground.landHull, corners);
    }
}

void BuildQuay(CityGeometry& geometry, Vec2 from, Vec2 to) {
    constexpr float kDrawnDepth = -4.4f;
    constexpr float kBollardGap = 17;
    const float length = Distance(from, to);
    // The two points must differ, or this divides by zero.
    const Vec2 along = (to - from) / length;
    // The frame's x runs along the quay, and the sea is towards -z.
    const Mason quay = Mason{geometry.AreaAt((from + to) * 0.5f)}.At(
        AtHeight(from, 0), Degrees(std::atan2(-along.y, along.x)));
    // Only the upper part of the wall is drawn, but the solid below goes down to the sea bed. Its
    // top stays 0.01 under the land, so the two surfaces do not coincide.
    quay.Sheet({0, kDrawnDepth, 0}, kRight * length, kUp * (kLandHeight - kDrawnDepth),
               {tiles::kMasonry, colors::kStone});
    quay.Solid({0, kSeaBed, 0}, {length, kLandHeight - 0.01f, 2});
    quay.Markings().Floor({{0, 0}, {length, 0.7f}}, kLandHeight + 0.02f, colors::kChalk);
    // Starts half a gap in: a quay of 50 gets bollards at 8.5, 25.5 and 42.5, and one of 8 gets
    // none.
    for (float x = kBollardGap / 2; x < length; x += kBollardGap) {
        quay.Near()
            .At({x, 0, 0.4f})
            .Lathe(6, {{0.2f, 0, colors::kInk},
                       {0.2f, 0.5f, colors::kInk},
                       {0.32f, 0.62f, colors::kSlate},
                       {0, 0.72f}});
    }
}

void DropBoulder(CityGeometry& geometry, RandomGenerator& random, Vec3 position) {
    const float size = random.Float(1.6f, 3.6f);
    const Color color = colors::kRock.Shaded(random.Float(0.95f, 1.2f));
    const Quat tumble = Euler({random.Float(-18, 18), random.Float(0, 360), random.Float(-18, 18)});
    const Mason mason = Mason{geometry.AreaAt(FromAbove(position))}.At(position, tumble);
    // The same shape is made twice, once to be seen and once as hull, so it must be given the same
    // rings.
    for (const Mason& shape : {mason, mason.Hull()}) {
        shape.Lathe(5, {{size * 1.15f, -size * 0.5f, color},
                        {size * 0.7f, size * 0.55f, color},
                        {0, size * 0.75f}});
    }
}

}  // namespace

void LayShore(const Plan& plan, CityGeometry& geometry) {
    RandomGenerator random(7);
    for (size_t i = 0; i < plan.coast.size(); ++i) {
        const CoastPoint& from = plan.coast[i];
        // The remainder joins the last point to the first, which closes the coast.
        const CoastPoint& to = plan.coast[(i + 1) % plan.coast.size()];
        if (from.spread == 0 && to.spread == 0) {
            BuildQuay(geometry, from.top, to.top);
            continue;
        }
        LaySlope(geometry.ground, from, to);
        // Only the stretch's first point decides. At 0.25 the shore's colour is about a third of
        // the way from rock to sand.
        if (from.spread > 0.25f) continue;
        for (int boulder = 0; boulder < 3; ++boulder) {
            const float height = random.Float(-2.2f, -0.4f);
            // One height is used at both ends, so the boulder's centre lies on the line between
            // two points of equal height on the shore.
            DropBoulder(geometry, random,
                        Lerp(from.ShoreAt(height), to.ShoreAt(height), random.Value()));
        }
    }
}

}  // namespace content::city
