#pragma once

#include <memory>
#include <vector>

#include "platform/navigation/NavGeometry.h"

namespace platform {

struct NavBakeSettings {
    /// Nothing outside is walkable; a low top keeps the mesh off the roofs. Empty takes in all.
    Bounds bounds;
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float stepHeight = 0.35f;
    float maxSlopeDegrees = 45;
    float cellSize = 0.3f;
};

/// A finished bake. It never changes, so it can be kept and installed in one world after another.
struct NavMeshData {
    Vec3 origin{0};
    float tileSize = 0;
    int maxTilePolygons = 0;
    std::vector<std::vector<unsigned char>> tiles;
    /// Of the mesh's vertices.
    Bounds bounds;
};

using NavMeshDataPtr = std::shared_ptr<const NavMeshData>;

/// Pure work, spread over the cores; any thread may call it.
NavMeshDataPtr BakeNavMesh(const NavGeometry& geometry, const NavBakeSettings& settings = {});

}  // namespace platform
