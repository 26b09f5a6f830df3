#pragma once

#include "platform/render/gl/Gpu.h"
#include "platform/render/view/DrawList.h"

namespace platform {

/// Where a draw stands relative to an eye. Working from there keeps the numbers small, so that
/// nothing trembles at the edge of the world.
class Placement {
public:
    Placement(const DrawList& list, const Draw& draw, Vec3 eye);

    /// From the vertices, after skinning, to the offset from the eye.
    const Mat4& ToOffset() const { return toOffset; }
    /// A direction of the world, as the vertices' normals would give it.
    Vec3 ToOwnDirection(Vec3 direction) const;
    Gpu::Faces VisibleFaces(const Material& material) const;
    /// Sets the shader's transform and bones.
    void Apply(const Shader& shader, const Mat4& offsetToClip) const;

private:
    std::span<const Mat4> bones;
    Vec3 eye;
    Mat4 toOffset{1};
};

}  // namespace platform
