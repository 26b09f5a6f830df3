/*
 * Turns a draw's transform, or its bones, into matrices relative to an eye, and derives from them
 * the light directions, the visible faces and the shader's uniforms. With bones, toOffset stays
 * the identity, because each bone carries the shift instead.
 */
#include "platform/render/gl/Placement.h"

#include "platform/render/SkinnedMeshRenderer.h"

namespace platform {
namespace {

constexpr int kRowsPerBone = 3;

Mat4 RelativeTo(Vec3 eye, Mat4 transform) {
    transform[3] -= Vec4{eye, 0};
    return transform;
}

}  // namespace

Placement::Placement(const DrawList& list, const Draw& draw, Vec3 eye)
    : bones(list.BonesOf(draw)), eye(eye) {
    if (bones.empty()) toOffset = RelativeTo(eye, list.TransformOf(draw));
}

Vec3 Placement::ToOwnDirection(Vec3 direction) const {
    const auto along = [&](int axis) { return Dot(Normalize(Vec3{toOffset[axis]}), direction); };
    return {along(0), along(1), along(2)};
}

Gpu::Faces Placement::VisibleFaces(const Material& material) const {
    if (material.twoSided) return Gpu::Faces::Both;
    // A mirroring transform reverses the winding of the triangles: a scale of (-1, 1, 1) has the
    // determinant -1. The first bone answers for the rest.
    const bool mirrored = glm::determinant(glm::mat3{bones.empty() ? toOffset : bones.front()}) < 0;
    return mirrored ? Gpu::Faces::Back : Gpu::Faces::Front;
}

void Placement::Apply(const Shader& shader, const Mat4& offsetToClip) const {
    shader.toClip.Set(offsetToClip * toOffset);
    if (bones.empty()) return;
    std::array<Vec4, kRowsPerBone * SkinnedMeshRenderer::kMaxBones> rows;
    int count = 0;
    for (const Mat4& bone : bones) {
        // Transposed, the fourth column holds only 0, 0, 0, 1 and can be left out.
        const Mat4 byRow = glm::transpose(RelativeTo(eye, bone));
        for (int row = 0; row < kRowsPerBone; ++row) rows[count++] = byRow[row];
    }
    glUniform4fv(shader.bones.location, count, glm::value_ptr(rows.front()));
}

}  // namespace platform
