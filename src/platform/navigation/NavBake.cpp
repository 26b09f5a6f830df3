/*
 * Bakes geometry into a grid of square tiles that are built independently of each other, in
 * parallel, and then collected in grid order. The world's bounds come first, since they fix the
 * origin and the number of tiles. Geometry without solids gives an empty result, not a null one.
 */
#include "platform/navigation/NavBake.h"

#include "platform/core/Parallel.h"
#include "platform/navigation/detail/TileBaker.h"

namespace platform {
namespace {

/// Keeps ground at a round height clear of the boundary between two voxels.
constexpr float kFloorRoomMetres = 0.01f;

Bounds BoundsToBake(const NavGeometry& geometry, const NavBakeSettings& settings) {
    Bounds bounds = settings.bounds;
    if (bounds.IsEmpty()) {
        for (const NavGeometry::Solid& solid : geometry.solids) {
            bounds.Include(solid.bounds.min);
            // Head room above each solid, so that the top of the highest one still has space for
            // an agent to stand.
            bounds.Include(solid.bounds.max + kUp * settings.agentHeight);
        }
    }
    bounds.min.y -= kFloorRoomMetres;
    return bounds;
}

}  // namespace

NavMeshDataPtr BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings) {
    auto data = std::make_shared<NavMeshData>();
    if (geometry.solids.empty()) return data;
    const Bounds world = BoundsToBake(geometry, settings);
    data->origin = world.min;
    data->tileSize = TileBaker::kCellsPerSide * settings.cellSize;

    std::vector<const NavGeometry::Solid*> solids;
    for (const NavGeometry::Solid& solid : geometry.solids) solids.push_back(&solid);
    // Lowest top first. The stable sort keeps solids of equal height in the order in which they
    // were added.
    std::ranges::stable_sort(solids, {}, [](const auto* solid) { return solid->bounds.max.y; });

    // Rounding up covers the rest at the edge: 50 m of world with tiles of 20 m needs 3 columns.
    const IVec2 grid = glm::ceil(Vec2{world.Size().x, world.Size().z} / data->tileSize);
    std::vector<TileBaker::Tile> tiles(grid.x * grid.y);
    ParallelFor(grid.x * grid.y, [&](int index) {
        // Column first, then row: with 3 columns, index 7 is column 1 of row 2. Each task writes
        // only its own slot of `tiles`, so no lock is needed.
        TileBaker baker{settings, world, {index % grid.x, index / grid.x}};
        tiles[index] = baker.Bake(solids, geometry.volumes);
    });

    for (TileBaker::Tile& tile : tiles) {
        if (tile.bytes.empty()) continue;
        data->tiles.push_back(std::move(tile.bytes));
        data->maxTilePolygons = std::max(data->maxTilePolygons, tile.polygonCount);
        data->bounds.Include(tile.bounds.min);
        data->bounds.Include(tile.bounds.max);
    }
    return data;
}

}  // namespace platform
