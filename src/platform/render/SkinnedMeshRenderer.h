#pragma once

#include <vector>

#include "platform/render/MeshRenderer.h"

namespace platform {

/// Draws a mesh whose vertices follow bones, wherever those are, in one draw.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMaxBones = 32;

    struct Bone {
        Ref<Object> object;
        /// From the mesh's space to the bone's, in the pose that the mesh was made for.
        Mat4 inverseBindPose{1};
    };

    using MeshRenderer::MeshRenderer;

    /// In the order of the mesh's bone numbers.
    void SetBones(std::vector<Bone> value);
    /// The same, for bones that now stand as the mesh was made for, relative to this object.
    void BindBones(const std::vector<Ref<Object>>& objects);

    Bounds WorldBounds() const override;
    bool AppendTransforms(std::vector<Mat4>& transforms) const override;

private:
    bool IsSkinned() const;
    void MeasureReaches() const;

    std::vector<Bone> bones;
    /// How far from each bone its furthest vertex lies, in the mesh that was measured.
    mutable std::vector<float> reaches;
    mutable std::weak_ptr<const Mesh> measuredMesh;
    mutable int measuredVersion = 0;
};

}  // namespace platform
