#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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
    /// What a mesh that keeps none of its vertices, or none of its indices either, gives to a
    /// renderer that needs them.
    struct Handed {
        std::vector<Vertex> vertices;
        /// Empty where the mesh keeps its own.
        std::vector<std::uint32_t> indices;
    };

    /// Empty for a mesh that hands its vertices over.
    std::vector<Vertex> vertices;
    /// Empty for a mesh that hands its indices over too, which keeps only their count.
    std::vector<std::uint32_t> indices;
    /// One for each vertex of a skinned mesh, otherwise empty.
    std::vector<SkinWeights> skin;
    Bounds bounds;
    /// Tells a mesh that has been drawn from what it has become since.
    int version = 0;
    /// The count of the indices that a mesh hands over.
    int handedIndexCount = 0;
    /// Gives the vertices to a renderer that needs them, for a mesh that keeps none itself. A copy
    /// of the mesh with other indices shares it.
    std::function<Handed()> handOver;

    int IndexCount() const {
        return indices.empty() ? handedIndexCount : static_cast<int>(indices.size());
    }
    int TriangleCount() const { return IndexCount() / 3; }

    /// To be called after the vertices or indices have been filled or changed.
    void Commit() {
        bounds = {};
        for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
        ++version;
    }
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// For a mesh that only renderers look at, and that is quick to make. It is made at once, on the
/// calling thread, and keeps its indices and bounds but not its vertices: these are made again
/// whenever a renderer needs them, so that only the graphics card holds them.
MeshPtr VerticesMadeForRenderer(std::function<Mesh()> make);

/// For meshes that are made together, that are not skinned, and that only renderers look at.
/// Each keeps its bounds and the count of its indices, and the renderer that draws it takes its
/// vertices and indices, so that only the graphics card holds them. A renderer that finds them
/// taken has the whole set made again by `again`, which gives the same meshes in the same order,
/// once for all of them: each mesh of the set then takes its own share.
void HandToRenderers(std::span<Mesh* const> meshes, std::function<std::vector<Mesh>()> again);

}  // namespace platform
