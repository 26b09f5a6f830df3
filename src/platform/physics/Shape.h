#pragma once

#include <vector>

#include "platform/core/Geometry.h"
#include "platform/render/Mesh.h"

namespace platform {

/// The measures of a volume, in metres around its own origin.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Mesh };

    Kind kind = Kind::Box;
    Vec3 halfExtents{0};  ///< Of all but a mesh.
    float radius = 0;     ///< Of a sphere or capsule.
    int axis = 1;         ///< Along which a capsule lies.
    MeshPtr mesh;
    Vec3 meshScale{1};

    bool operator==(const Shape&) const = default;
    bool IsRound() const { return kind == Kind::Sphere || kind == Kind::Capsule; }
    Bounds BoundsAt(const Pose& pose) const;
    /// Three corners for each triangle of the mesh, scaled, and facing out even when mirrored.
    std::vector<Vec3> MeshCorners() const;
};

}  // namespace platform
