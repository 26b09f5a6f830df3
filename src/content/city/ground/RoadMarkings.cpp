/*
 * Paints lines, crossings, arrows and signs of wear on every road of the plan. PaintRoadMarkings
 * gives each road a Mason whose origin is the road's start, so the helpers work in distances along
 * and across it. For the far end PaintRoad turns that frame round, and the same code then serves
 * both ends. The paint lies flat at one height, so shapes of different colours must not overlap.
 */
#include "content/city/Colors.h"
#include "content/city/Mason.h"
#include "content/city/ground/Ground.h"

namespace content::city {
namespace {

// Just enough to keep the paint out of the asphalt's plane.
constexpr float kLift = 0.004f;
constexpr float kCrossingDepth = 3.4f;
constexpr Color kWhitePaint = Color::Hex(0xEEEDE6);

// In all of these the frame's z runs along the road from its start, and x to its right.

void PaintCrossing(const Mason& road) {
    // Makes eight bars, centred from -5.6 to 5.6 whatever the road's width. The limit of 6 leaves
    // room for rounding in the repeated sum.
    for (float x = -5.6f; x < 6; x += 1.6f) {
        road.Floor({{x - 0.42f, 0}, {x + 0.42f, kCrossingDepth}}, kLift, kWhitePaint);
    }
}

void PaintArrow(const Mason& road, float x, float z) {
    road.Floor({{x - 0.16f, z}, {x + 0.16f, z + 2.6f}}, kLift, kWhitePaint);
    road.Face({{x - 0.7f, kLift, z + 2.6f}, {x + 0.7f, kLift, z + 2.6f}, {x, kLift, z + 4.6f}},
              kWhitePaint);
}

/// A manhole in one lane and a mended strip in the other, both clear of the other paint.
void PaintWear(const Mason& road, RandomGenerator& random) {
    const float lane = random.Chance(0.5f) ? 3.2f : -3.2f;
    // The ranges are fixed, not scaled to the road: the strip can reach 46 + 4 = 50 from the
    // start, so roads need to be longer than that.
    const Mason manhole = road.At({lane, 0, random.Float(16, 48)});
    manhole.Lathe(8, {{0.62f, kLift, colors::kAsphalt.Shaded(1.25f)},
                      {0.5f, kLift, colors::kAsphalt.Shaded(0.7f)},
                      {0, kLift}});
    const Vec2 size{random.Float(1.4f, 3), random.Float(3, 8)};
    road.Floor(RectAround({-lane, random.Float(20, 46)}, size), kLift,
               colors::kAsphalt.Shaded(0.85f));
}

void PaintRoad(const Plan& plan, const Road& road, const Mason& mason) {
    constexpr float kDashPitch = 7;
    constexpr float kClear = kCrossingDepth + 1.4f;
    const float length = Distance(road.start, road.end);
    const float edge = road.width / 2 - 0.8f;
    const Color centre = road.oneWay ? kWhitePaint : colors::kYellow;
    // kClear is 4.8, so dashes start at 7.8. On a road of 60 they repeat up to 49.8, each 3.5
    // long.
    for (float z = kClear + 3; z < length - kClear - 3; z += kDashPitch) {
        mason.Floor({{-0.13f, z}, {0.13f, z + kDashPitch / 2}}, kLift, centre);
    }
    for (float x : {-edge, edge}) {
        mason.Floor({{x - 0.08f, kClear}, {x + 0.08f, length - kClear}}, kLift,
                    kWhitePaint.Shaded(0.8f));
    }
    for (int junction : {road.from, road.to}) {
        // Where fewer than three roads meet there is only a bend or an end, with nothing to cross
        // or wait for.
        if (plan.junctions[junction].RoadCount() < 3) continue;
        const Mason end = junction == road.from ? mason : mason.At({0, 0, length}, 180);
        PaintCrossing(end);
        // Traffic only leaves a one-way road's first junction, so no stop line is needed there.
        if (road.oneWay && junction == road.from) continue;
        // z points away from the junction, so the right-hand side of arriving traffic is at
        // negative x. On a two-way road the line covers just that half.
        end.Floor({{-edge, kClear}, {road.oneWay ? edge : 0, kClear + 0.45f}}, kLift, kWhitePaint);
    }
    if (!road.oneWay) return;
    for (float z : {9.0f, length - 16}) {
        for (float x : {-road.laneOffset, road.laneOffset}) PaintArrow(mason, x, z);
    }
}

}  // namespace

void PaintRoadMarkings(const Plan& plan, CityGeometry& geometry) {
    // One generator serves all roads in turn, so adding a road changes the wear on those after it.
    RandomGenerator random(5);
    for (const Road& road : plan.roads) {
        Area& area = geometry.AreaAt(FromAbove(road.start + road.end) * 0.5f);
        const Mason mason =
            Mason{area}.Markings().At(road.start, LookRotation(road.end - road.start));
        PaintRoad(plan, road, mason);
        PaintWear(mason, random);
    }
}

}  // namespace content::city
