/*
 * Turns the geometry around one tile into the bytes of a Detour tile. Bake draws the solids into a
 * voxel field, keeps the surfaces that have head room, repaints those inside volumes, removes the
 * forbidden ones and traces polygons round the rest. Each step reads what the one before left in
 * the members, so their order is fixed and a baker serves for one Bake. The field is wider than
 * the tile by a border, so that what lies just outside still shapes the tile's edge.
 */
#include "platform/navigation/detail/TileBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

namespace platform {
namespace {

/// Fine enough to tell a kerb from the road; Recast's 13 bits then span 400 m.
constexpr float kCellHeight = 0.05f;
// Where spans merge whose tops differ by no more than this, Recast keeps the higher area number.
constexpr int kAreaMergeCells = 1;
// An island of fewer cells, less than 8 by 8, is dropped, unless it touches the tile's border and
// may go on next door.
constexpr int kSmallestIslandCells = 64;
// Regions below this size, 20 by 20 cells, are joined to a neighbour where possible.
constexpr int kSmallestRegionCells = 400;
constexpr float kOutlineErrorCells = 1.3f;
constexpr int kLongestEdgeCells = 64;
constexpr float kHeightSampleCells = 8;
constexpr float kHeightErrorMetres = 0.1f;
/// The mesh's vertices are rounded up to a voxel's top, and its heights get one more cell.
constexpr float kVertexLift = kCellHeight;
constexpr float kHeightLift = 2 * kCellHeight;

/// Recast keeps 0 for itself, and of two level surfaces it takes the higher number.
constexpr std::array<unsigned char, kNavAreaCount> kVoxelAreas{1, 3, 2};

// The area with value 1 gets number 3 and so beats the one with value 2, which gets 2. Pack maps
// the numbers back.
unsigned char VoxelAreaOf(NavArea area) {
    return kVoxelAreas[static_cast<int>(area)];
}

/// Where the upright line through a cell's centre passes through a triangle.
struct Crossing {
    // Must stay the first field: the default ordering then sorts by cell, and within a cell from
    // the bottom up.
    int cell;
    float height;
    bool leaves;  ///< On the way up.

    auto operator<=>(const Crossing&) const = default;
};

// Twice the signed area, seen from above, of the triangle these three points form. The sign tells
// on which side of the line the point lies.
float Side(Vec3 from, Vec3 to, float x, float z) {
    return (to.z - from.z) * (x - from.x) - (to.x - from.x) * (z - from.z);
}

/// The corners are in cells, on a grid of `side` by `side`.
void AddCrossings(Vec3 a, Vec3 b, Vec3 c, int side, std::vector<Crossing>& crossings) {
    const float area = Side(a, b, c.x, c.z);
    // A triangle seen edge-on has no usable crossing, and dividing by its area would blow up.
    if (std::abs(area) < 1e-3f) return;
    // Cut to the grid; for a triangle wholly outside it, low ends up above high and the loops
    // don't run.
    const glm::ivec3 low = glm::max(glm::floor(glm::min(a, glm::min(b, c))), 0.0f);
    const glm::ivec3 high = glm::min(glm::floor(glm::max(a, glm::max(b, c))), side - 1.0f);
    for (int z = low.z; z <= high.z; ++z) {
        for (int x = low.x; x <= high.x; ++x) {
            // Off the very centre, where a shared edge would often be counted twice.
            const float px = x + 0.5031f, pz = z + 0.4873f;
            // The weights of the three corners at this point, which add up to 1. Dividing by the
            // signed area makes them positive inside for either winding.
            const Vec3 shares =
                Vec3{Side(b, c, px, pz), Side(c, a, px, pz), Side(a, b, px, pz)} / area;
            if (std::min({shares.x, shares.y, shares.z}) < 0) continue;
            // `area` is also the y of the triangle's normal. If it is positive the face looks up,
            // and a line rising through it leaves the solid.
            crossings.push_back({z * side + x, Dot(shares, {a.y, b.y, c.y}), area > 0});
        }
    }
}

}  // namespace

// Keeps references to the settings and the bounds, which must outlive it. For a radius of 0.5 m
// and cells of 0.2 m, `radius` is 3 cells, `border` 6 and `side` 64 + 12 = 76. The members must
// stay declared in this order, as `border` reads `radius` and `side` reads `border`.
TileBaker::TileBaker(const NavBakeSettings& settings, const Bounds& world, IVec2 place)
    : settings(settings),
      world(world),
      place(place),
      radius(static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize))),
      height(RoundToInt(settings.agentHeight / kCellHeight)),
      climb(RoundToInt(settings.stepHeight / kCellHeight)),
      border(radius + 3),
      side(kCellsPerSide + 2 * border) {
    // With those numbers tile 1 begins 12.8 m into the world and its box, border included, at 11.6
    // m.
    const Vec2 corner = Vec2{place * kCellsPerSide - border} * settings.cellSize;
    box.min = world.min + Vec3{corner.x, 0, corner.y};
    box.max = box.min + Vec3{side * settings.cellSize, world.Size().y, side * settings.cellSize};
}

TileBaker::Tile TileBaker::Bake(std::span<const NavGeometry::Solid* const> solids,
                                std::span<const NavGeometry::Volume> volumes) {
    rcCreateHeightfield(&context, *voxels, side, side, &box.min.x, &box.max.x, settings.cellSize,
                        kCellHeight);
    for (const NavGeometry::Solid* solid : solids) {
        if (Reaches(solid->bounds)) Rasterise(*solid);
    }
    if (!FindOpenGround()) return {};
    // After the head room is known, since marking works on open ground, and before the dropping,
    // since a volume may itself mark ground as not walkable. Where volumes overlap, the last one
    // wins.
    for (const NavGeometry::Volume& volume : volumes) Mark(volume);
    DropWhatIsNotWalkable();
    return BuildPolygons() ? Pack() : Tile{};
}

bool TileBaker::Reaches(const Bounds& bounds) const {
    return glm::all(glm::lessThanEqual(bounds.min, box.max)) &&
           glm::all(glm::lessThanEqual(box.min, bounds.max));
}

void TileBaker::Rasterise(const NavGeometry::Solid& solid) {
    // A lower solid has no inside that one could stand up in. The filling goes first: it has the
    // null area, and the surfaces drawn over it afterwards keep theirs.
    if (solid.bounds.Size().y > settings.agentHeight) FillInside(solid);
    const float leastRise = std::cos(Radians(settings.maxSlopeDegrees));
    for (std::size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        const Vec3 a = solid.corners[i], b = solid.corners[i + 1], c = solid.corners[i + 2];
        // For a limit of 45 degrees the normal's y must exceed 0.707; a slope of 30 degrees has
        // 0.866 and passes. Steep and downward faces are still drawn, with the null area, so that
        // they block the way.
        const bool level = Normalize(Cross(b - a, c - a)).y > leastRise;
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x,
                            level ? VoxelAreaOf(solid.area) : RC_NULL_AREA, *voxels,
                            kAreaMergeCells);
    }
}

/// Recast sees surfaces only, and would take the inside of a building for a room.
void TileBaker::FillInside(const NavGeometry::Solid& solid) {
    const auto inCells = [&](std::size_t corner) {
        return (solid.corners[corner] - box.min) /
               Vec3{settings.cellSize, kCellHeight, settings.cellSize};
    };
    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        AddCrossings(inCells(i), inCells(i + 1), inCells(i + 2), side, crossings);
    }
    // Open terrain has no underside, and so no inside.
    if (std::ranges::all_of(crossings, &Crossing::leaves)) return;
    std::ranges::sort(crossings);

    const auto voxelAt = [](float level) {
        return static_cast<unsigned short>(Clamp(level, 0, RC_SPAN_MAX_HEIGHT));
    };
    // How many times the line has entered the solid and not left it yet, just above `floor`.
    // Entering at 0 and 2 and leaving at 3 and 5, as in two overlapping boxes, gives 1, 2, 1, and
    // all from 0 to 5 is filled. A new cell starts again at 0, and a surplus exit can't push the
    // count below that.
    int depth = 0;
    for (std::size_t i = 1; i < crossings.size(); ++i) {
        const Crossing& floor = crossings[i - 1];
        const Crossing& roof = crossings[i];
        depth = floor.cell == roof.cell ? std::max(0, depth + (floor.leaves ? -1 : 1)) : 0;
        if (depth == 0) continue;
        // Both crossings may fall into the same voxel, or be clamped to the same end of the range;
        // a span needs some height.
        if (voxelAt(roof.height) <= voxelAt(floor.height)) continue;
        rcAddSpan(&context, *voxels, roof.cell % side, roof.cell / side, voxelAt(floor.height),
                  voxelAt(roof.height), RC_NULL_AREA, kAreaMergeCells);
    }
}

bool TileBaker::FindOpenGround() {
    // First, because it makes low steps such as kerbs walkable, and the next two filters must be
    // able to take them away again, at a drop deeper than `climb` or under a low ceiling.
    rcFilterLowHangingWalkableObstacles(&context, climb, *voxels);
    rcFilterLedgeSpans(&context, height, climb, *voxels);
    rcFilterWalkableLowHeightSpans(&context, height, *voxels);
    return rcBuildCompactHeightfield(&context, height, climb, *voxels, *ground) &&
           ground->spanCount > 0;
}

void TileBaker::Mark(const NavGeometry::Volume& volume) {
    const Vec3 half = volume.size * 0.5f;
    const Quat turn = Euler(0, volume.yaw, 0);
    // The corners go round in order, as Recast needs a proper convex outline. Their y is 0,
    // because the height range is passed separately.
    std::array<Vec3, 4> outline{Vec3{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    for (Vec3& corner : outline) corner = volume.centre + turn * (corner * half);
    rcMarkConvexPolyArea(&context, &outline[0].x, static_cast<int>(outline.size()),
                         volume.centre.y - half.y, volume.centre.y + half.y,
                         VoxelAreaOf(volume.area), *ground);
}

void TileBaker::DropWhatIsNotWalkable() {
    for (int cell = 0; cell < side * side; ++cell) {
        const Vec2 at = Vec2{box.min.x, box.min.z} +
                        (Vec2{cell % side, cell / side} + 0.5f) * settings.cellSize;
        // Asked at the world's own lowest height, so that only x and z decide. This cuts off the
        // border cells that lie outside the world.
        const bool inWorld = world.Contains({at.x, world.min.y, at.y});
        const rcCompactCell& column = ground->cells[cell];
        for (unsigned char& area : std::span{ground->areas + column.index, column.count}) {
            // Until now, not walkable was a number like the others, so that it could compete for a
            // voxel. As the null area it becomes a hole.
            if (!inWorld || area == VoxelAreaOf(NavArea::NotWalkable)) area = RC_NULL_AREA;
        }
    }
    // Last, so that the agent's centre keeps its radius away from the holes just made as well as
    // from walls and drops.
    rcErodeWalkableArea(&context, radius, *ground);
}

bool TileBaker::BuildPolygons() {
    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    // Each step needs the result of the one before, and the first failure ends the chain. The
    // border goes to the regions, which leave it out, so the polygons cover just the tile's own
    // cells.
    return rcBuildDistanceField(&context, *ground) &&
           rcBuildRegions(&context, *ground, border, kSmallestIslandCells, kSmallestRegionCells) &&
           rcBuildContours(&context, *ground, kOutlineErrorCells, kLongestEdgeCells, *outlines) &&
           outlines->nconts > 0 &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
           rcBuildPolyMeshDetail(&context, *polygons, *ground,
                                 kHeightSampleCells * settings.cellSize, kHeightErrorMetres,
                                 *heights);
}

TileBaker::Tile TileBaker::Pack() {
    for (int i = 0; i < polygons->npolys; ++i) {
        // The position in the table is the area again: voxel number 3 stands at index 1, which
        // gives area 1 and flag 2.
        const auto area = std::ranges::find(kVoxelAreas, polygons->areas[i]) - kVoxelAreas.begin();
        polygons->areas[i] = static_cast<unsigned char>(area);
        polygons->flags[i] = static_cast<AreaMask>(1 << area);
    }
    Tile tile{.polygonCount = polygons->npolys};
    for (int i = 0; i < heights->nverts; ++i) {
        float* vertex = heights->verts + 3 * i;
        // Undoes the lift vertex by vertex, as these are in metres. The polygons' vertices are
        // whole cells counted from bmin, so lowering bmin below moves them all at once.
        vertex[1] -= kHeightLift;
        tile.bounds.Include({vertex[0], vertex[1], vertex[2]});
    }

    dtNavMeshCreateParams parts{
        .verts = polygons->verts,
        .vertCount = polygons->nverts,
        .polys = polygons->polys,
        .polyFlags = polygons->flags,
        .polyAreas = polygons->areas,
        .polyCount = polygons->npolys,
        .nvp = polygons->nvp,
        .detailMeshes = heights->meshes,
        .detailVerts = heights->verts,
        .detailVertsCount = heights->nverts,
        .detailTris = heights->tris,
        .detailTriCount = heights->ntris,
        .tileX = place.x,
        .tileY = place.y,
        .bmin = {polygons->bmin[0], polygons->bmin[1] - kVertexLift, polygons->bmin[2]},
        .bmax = {polygons->bmax[0], polygons->bmax[1], polygons->bmax[2]},
        .walkableHeight = settings.agentHeight,
        .walkableRadius = settings.agentRadius,
        .walkableClimb = settings.stepHeight,
        .cs = settings.cellSize,
        .ch = kCellHeight,
        .buildBvTree = true};
    unsigned char* bytes = nullptr;
    int size = 0;
    // Detour refuses, for instance, a mesh without polygons; the tile then counts as empty.
    if (!dtCreateNavMeshData(&parts, &bytes, &size)) return {};
    tile.bytes.assign(bytes, bytes + size);
    // The buffer comes from Detour's allocator and has to go back there, once its bytes are
    // copied.
    dtFree(bytes);
    return tile;
}

}  // namespace platform
