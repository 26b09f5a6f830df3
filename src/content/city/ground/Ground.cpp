/*
 * Turns the city plan into ground meshes: the base and patches that are drawn, and the roadHull
 * and landHull that give the ground its shape to the touch. LayGround lays roads first, then
 * blocks, the land outside the ring road, and patches. Blocks and outer land share LayPavement,
 * which works from a loop of street centre lines with the land on its left; Alongside shifts that
 * loop to find each kerb and pavement line. Nearly all of it ends in AddGroundFace, which needs
 * convex, anticlockwise outlines, so the direction of each loop matters throughout. Kerb stones
 * are the exception, going through a Mason into the areas they stand in.
 */
#include "content/city/ground/Ground.h"

#include "content/city/Colors.h"
#include "content/city/Mason.h"

namespace content::city {
namespace {

using Loop = std::vector<Vec2>;

// From a road's centre line. The kerb's face is steep to the eye, and a gentle ramp to the touch.
constexpr float kKerbFoot = kRoadWidth / 2;
// If the road were 12 wide, the foot would lie at 6, the edge at 6.1 and the back at 6.42. The
// drawn face climbs within 0.1, while the hull's ramp takes from 5.85 to 6.42.
constexpr float kKerbEdge = kKerbFoot + 0.1f;
constexpr float kKerbBack = kKerbFoot + 0.42f;
constexpr float kRampFoot = kKerbFoot - 0.15f;
constexpr float kPavementBack = kKerbFoot + kPavementWidth;
constexpr int kCornerSteps = 4;
constexpr Color kKerbStone = Color::Hex(0xF0ECE2);

// Several surfaces share a texture, such as tarmac and courts on asphalt; ColorOf is what tells
// them apart.
Cover CoverOf(Surface surface) {
    switch (surface) {
        case Surface::Paving: return Cover::Paving;
        case Surface::Cobbles: return Cover::Cobbles;
        case Surface::Grass: return Cover::Grass;
        case Surface::Concrete: return Cover::Concrete;
        case Surface::Gravel: return Cover::Sand;
        case Surface::Pool: return Cover::Water;

        case Surface::Tarmac:
        case Surface::Court: break;
    }
    return Cover::Asphalt;
}

/// The line that runs `distance` to the left of a loop of streets, with its corners rounded. Loops
/// at different distances have matching points.
Loop Alongside(const Loop& streets, float distance) {
    Loop line;
    for (size_t i = 0; i < streets.size(); ++i) {
        const Vec2 corner = streets[i];
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero
        // at the first corner.
        const Vec2 in = Normalize(corner - streets[(i + streets.size() - 1) % streets.size()]);
        const Vec2 out = Normalize(streets[(i + 1) % streets.size()] - corner);
        const bool turnsLeft = Cross2(in, out) > 0;
        // Corners must be square, as the arc is built from `in` and `out` as perpendicular axes. A
        // left turn bends round a centre inside the land, so its radius shrinks with distance,
        // which must stay below kJunctionReach. With reach 10, distance 6, `in` (1, 0) and `out`
        // (0, 1), the centre is corner + (-10, 10) and the radius 4: the arc runs from corner +
        // (-10, 6) to corner + (-6, 10). A right turn bends round the corner itself, with the
        // distance as radius.
        const Vec2 centre = turnsLeft ? corner + (out - in) * kJunctionReach : corner;
        const float radius = turnsLeft ? kJunctionReach - distance : distance;
        for (int step = 0; step <= kCornerSteps; ++step) {
            const float angle = kPi / 2 * step / kCornerSteps;
            line.push_back(centre + (in * std::sin(angle) - out * std::cos(angle)) * radius);
        }
    }
    return line;
}

struct Edge {
    float distance;
    float height;
    Color color = kWhite;
};

// Joins the two lines point by point, which works because Alongside gives both the same number of
// points. The outer edge must have the smaller distance, or the faces would turn clockwise.
void AddBand(Mesh& mesh, const Loop& streets, const Edge& outer, const Edge& inner) {
    const Loop a = Alongside(streets, outer.distance);
    const Loop b = Alongside(streets, inner.distance);
    for (size_t i = 0; i < a.size(); ++i) {
        const size_t next = (i + 1) % a.size();
        AddGroundFace(mesh, {{AtHeight(a[i], outer.height), outer.color},
                             {AtHeight(a[next], outer.height), outer.color},
                             {AtHeight(b[next], inner.height), inner.color},
                             {AtHeight(b[i], inner.height), inner.color}});
    }
}

// The outline must be convex, since AddGroundFace fans out from its first corner.
void AddPolygon(Mesh& mesh, const Loop& outline, float height, Color color) {
    std::vector<GroundPoint> corners;
    for (Vec2 point : outline) corners.push_back({AtHeight(point, height), color});
    AddGroundFace(mesh, corners);
}

/// Kerb stones are drawn only from nearby. Further off, the asphalt shows in their place.
void LayKerbStones(CityGeometry& geometry, const Loop& streets) {
    const Loop foot = Alongside(streets, kKerbFoot);
    const Loop edge = Alongside(streets, kKerbEdge);
    const Loop back = Alongside(streets, kKerbBack);
    for (size_t i = 0; i < foot.size(); ++i) {
        const size_t next = (i + 1) % foot.size();
        // The added 1 keeps each piece shorter than kGridPitch and gives even a tiny stretch one
        // piece, so nothing is divided by zero. A stretch of 2.5 pitches makes 3 pieces.
        const int pieces = static_cast<int>(Distance(foot[i], foot[next]) / kGridPitch) + 1;
        for (int piece = 0; piece < pieces; ++piece) {
            // `end` runs from 0 at the start of this piece to 1 at its finish: the middle of piece
            // 1 of 3 is (1 + 0.5) / 3, halfway along the line.
            const auto at = [&](const Loop& line, float end, float height) {
                return AtHeight(Lerp(line[i], line[next], (piece + end) / pieces), height);
            };
            // Each piece goes to the area under its own middle, so a long kerb is shared out among
            // the areas it passes.
            const Mason mason = Mason{geometry.AreaAt(FromAbove(at(back, 0.5f, 0)))}.Near();
            const Vec3 from = at(edge, 0, kLandHeight);
            const Vec3 to = at(edge, 1, kLandHeight);
            mason.Face({at(foot, 0, 0), at(foot, 1, 0), to, from}, kKerbStone.Shaded(0.72f));
            mason.Face({from, to, at(back, 1, kLandHeight), at(back, 0, kLandHeight)}, kKerbStone);
        }
    }
}

/// The land lies to the left of `streets`.
void LayPavement(CityGeometry& geometry, const Loop& streets, Surface surface) {
    Ground& ground = geometry.ground;
    const Color color = ColorOf(surface);
    // The drawn pavement starts at the kerb's back because LayKerbStones covers the strip in front
    // of it. The hull has no such gap: its ramp starts out on the road at height 0.
    AddBand(ground.base[CoverOf(surface)], streets, {kKerbBack, kLandHeight, color},
            {kPavementBack, kLandHeight, color.Shaded(0.88f)});
    AddBand(ground.landHull, streets, {kRampFoot, 0}, {kKerbBack, kLandHeight});
    LayKerbStones(geometry, streets);
}

void LayBlock(CityGeometry& geometry, const Block& block) {
    const Rect round = Grown(block.kerb, kRoadWidth / 2);
    // Growing the kerb by half a road gives the streets' centre lines. The corners run
    // anticlockwise, which puts the block on the left.
    const Loop streets{
        round.min, {round.max.x, round.min.y}, round.max, {round.min.x, round.max.y}};
    LayPavement(geometry, streets,
                block.district == District::OldTown ? Surface::Cobbles : Surface::Paving);
    const Color tint =
        block.ground == Surface::Paving ? Color::Hex(0xEBD2B4) : ColorOf(block.ground);
    AddPolygon(geometry.ground.base[CoverOf(block.ground)], Alongside(streets, kPavementBack),
               kLandHeight, tint);
    // One hull polygon from the kerb's back inwards serves both pavement and interior, as they lie
    // at the same height.
    AddPolygon(geometry.ground.landHull, Alongside(streets, kKerbBack), kLandHeight, kWhite);
}

/// Where the ray from the origin along `direction` crosses a loop that goes once round it.
Vec2 Crossing(const Loop& loop, Vec2 direction) {
    for (size_t i = 0; i < loop.size(); ++i) {
        const Vec2 a = loop[i];
        const Vec2 b = loop[(i + 1) % loop.size()];
        // The rays are copies of the loops' own points, so an exact match is common. It has to be
        // caught here, because the strict tests below reject a ray that runs through a corner.
        if (a == direction) return a;
        if (Cross2(a, direction) > 0 && Cross2(direction, b) > 0) {
            // For a = (10, -5), b = (10, 5) and direction (2, 0), the factor is 100 / 20 = 5,
            // which gives (10, 0).
            return direction * (Cross2(a, b) / Cross2(direction, b - a));
        }
    }
    return direction;
}

/// Fills the land between two such loops with a wedge for every corner of either.
void FillBetween(Mesh& mesh, Loop inner, const Loop& outer, Color color) {
    // The inner loop arrives clockwise, with its land on the left and so outside it. Crossing
    // needs it anticlockwise; it is taken by value so that it can be reversed.
    std::ranges::reverse(inner);
    Loop rays = inner;
    rays.insert(rays.end(), outer.begin(), outer.end());
    // Sorted by angle, neighbouring rays have no corner of either loop between them, so each wedge
    // has straight sides. Both loops must go round the origin. Two equal rays make an empty wedge,
    // which AddGroundFace drops.
    std::ranges::sort(rays, {}, [](Vec2 ray) { return std::atan2(ray.y, ray.x); });
    for (size_t i = 0; i < rays.size(); ++i) {
        const Vec2 a = rays[i];
        const Vec2 b = rays[(i + 1) % rays.size()];
        AddPolygon(mesh,
                   {Crossing(inner, a), Crossing(outer, a), Crossing(outer, b), Crossing(inner, b)},
                   kLandHeight, color);
    }
}

void LayOuterLand(CityGeometry& geometry, const Plan& plan) {
    // Reversing the ring road puts the land outside it on the left, as LayPavement expects.
    const Loop streets{plan.ringRoad.rbegin(), plan.ringRoad.rend()};
    LayPavement(geometry, streets, Surface::Paving);
    Loop coast;
    for (const CoastPoint& point : plan.coast) coast.push_back(point.top);
    FillBetween(geometry.ground.base[Cover::Grass], Alongside(streets, kPavementBack), coast,
                ColorOf(Surface::Grass));
    FillBetween(geometry.ground.landHull, Alongside(streets, kKerbBack), coast, kWhite);
}

/// Asphalt reaches a little under the pavements, and roads a little into the junctions, so that no
/// seam can open.
void LayRoads(Ground& ground, const Plan& plan) {
    // This must reach past the kerb's back, 0.42 beyond the foot, because asphalt is what shows
    // there when the kerb stones are not drawn.
    constexpr float kHalf = kKerbFoot + 1;
    constexpr float kOverlap = 0.05f;
    const auto lay = [&](const Loop& outline) {
        AddPolygon(ground.base[Cover::Asphalt], outline, 0, colors::kAsphalt);
        AddPolygon(ground.roadHull, outline, 0, kWhite);
    };
    for (const Road& road : plan.roads) {
        const Vec2 along = FromAbove(Normalize(road.end - road.start));
        const Vec2 right = Vec2{along.y, -along.x} * kHalf;
        const Vec2 start = FromAbove(road.start) - along * kOverlap;
        const Vec2 end = FromAbove(road.end) + along * kOverlap;
        lay({start + right, end + right, end - right, start - right});
    }
    for (const Junction& junction : plan.junctions) {
        Loop outline;
        for (Compass side : {Compass::East, Compass::North, Compass::West, Compass::South}) {
            const bool open = junction.roads[static_cast<int>(side)] != kNone;
            // A side without a road stops at kHalf instead of reaching out to a mouth. Two closed
            // sides in a row give the same corner twice, and the empty triangle between them is
            // dropped.
            const Vec2 mouth =
                FromAbove(junction.centre) + DirectionOf(side) * (open ? kJunctionReach : kHalf);
            const Vec2 right = DirectionOf(Turned(side, 1)) * kHalf;
            outline.insert(outline.end(), {mouth + right, mouth - right});
        }
        lay(outline);
    }
}

void LayPatches(Ground& ground, const Plan& plan) {
    for (const Patch& patch : plan.patches) {
        // Only pools lie on patches of another surface.
        const bool upper = patch.surface == Surface::Pool;
        // The small lifts keep patches from sharing a plane with the land, and pools from sharing
        // one with the patch beneath.
        AddPolygon(ground.patches[CoverOf(patch.surface)], patch.outline,
                   kLandHeight + (upper ? 0.016f : 0.002f), ColorOf(patch.surface));
    }
}

}  // namespace

Color ColorOf(Surface surface) {
    switch (surface) {
        case Surface::Paving: return colors::kPavement;
        case Surface::Cobbles: return Color::Hex(0xE0C6A6);
        case Surface::Grass: return colors::kGrass;
        case Surface::Concrete: return Color::Hex(0xBFC0BC);
        case Surface::Tarmac: return colors::kAsphalt.Shaded(1.22f);
        case Surface::Gravel: return Color::Hex(0xE6CD9E);
        case Surface::Pool: return colors::kPoolWater;
        case Surface::Court: break;
    }
    return colors::kTerracotta;
}

void AddGroundFace(Mesh& mesh, std::span<const GroundPoint> corners) {
    // Taken before the corners are appended, so that the indices below point at this face's
    // vertices and not at earlier ones in the mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const GroundPoint& corner : corners) {
        // The normal is straight up even where a face slopes, as kerb ramps and beaches do.
        // Texture coordinates come from the position alone, so neighbouring faces join without a
        // seam.
        mesh.vertices.push_back({corner.position, kUp, FromAbove(corner.position) / kCoverMetres,
                                 ToBytes(corner.color)});
    }
    // A fan from corner 0: four corners give (0, 2, 1) and (0, 3, 2), the reverse of the order
    // they came in. Fewer than three give no triangle.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 origin = corners[0].position;
        const Vec3 area = Cross(corners[i + 1].position - origin, corners[i].position - origin);
        // The cross product's length is twice the area, so this drops triangles below about 0.0005
        // square metres, such as those from repeated corners.
        if (SqrLength(area) < 1e-6f) continue;
        mesh.indices.insert(mesh.indices.end(), {first, first + i + 1, first + i});
    }
}

void LayGround(const Plan& plan, CityGeometry& geometry) {
    LayRoads(geometry.ground, plan);
    for (const Block& block : plan.blocks) LayBlock(geometry, block);
    LayOuterLand(geometry, plan);
    LayPatches(geometry.ground, plan);
}

}  // namespace content::city
