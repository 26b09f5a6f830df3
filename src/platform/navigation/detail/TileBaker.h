#pragma once

#include <Recast.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/navigation/NavBake.h"

namespace platform {

/// Bakes one square of the navigation mesh: voxels, then regions, polygons and their heights.
class TileBaker {
public:
    static constexpr int kCellsPerSide = 64;

    struct Tile {
        std::vector<unsigned char> bytes;  ///< Empty if nothing here can be walked on.
        Bounds bounds;
        int polygonCount = 0;
    };

    /// `world` is the bounds of the whole bake, whose low corner is that of tile (0, 0).
    TileBaker(const NavBakeSettings& settings, const Bounds& world, IVec2 place);

    /// The solids come lowest top first, so that the highest surface decides a voxel's area.
    Tile Bake(std::span<const NavGeometry::Solid* const> solids,
              std::span<const NavGeometry::Volume> volumes);

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    bool Reaches(const Bounds& bounds) const;
    void Rasterise(const NavGeometry::Solid& solid);
    void FillInside(const NavGeometry::Solid& solid);
    bool FindOpenGround();
    void Mark(const NavGeometry::Volume& volume);
    void DropWhatIsNotWalkable();
    bool BuildPolygons();
    Tile Pack();

    const NavBakeSettings& settings;
    const Bounds& world;
    IVec2 place;
    // In cells.
    int radius;
    int height;
    int climb;
    int border;
    int side;
    /// With the border.
    Bounds box;

    rcContext context{false};
    Owned<rcHeightfield> voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace platform
