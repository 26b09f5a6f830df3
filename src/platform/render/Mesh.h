#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace platform {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = kUp;
    Vec2 uv{0};
    Rgba8 color;
};

/// The two bones that move a vertex.
struct SkinWeights {
    std::array<std::uint8_t, 2> bones{};
    float secondShare = 0;  ///< The first bone has the rest.
};

/// Triangles in memory. Plain data that any thread may make; it reaches the graphics card when
/// first drawn. Seen from the front a triangle runs clockwise: its normal is (b - a) x (c - a).
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// One for each vertex of a skinned mesh, otherwise empty.
    std::vector<SkinWeights> skin;
    Bounds bounds;
    /// Tells a mesh that has been drawn from what it has become since.
    int version = 0;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    /// To be called after the vertices or indices have been filled or changed.
    void Commit() {
        bounds = {};
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        ++version;
    }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace platform
