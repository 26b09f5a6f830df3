#pragma once

#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace platform {

/// Draws a mesh with its object's transform. Whoever keeps the mesh may change and commit it.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : Renderer(std::move(material)), mesh(std::move(mesh)) {}

    const MeshPtr& SharedMesh() const { return mesh; }
    void SetMesh(MeshPtr value);
    /// A simpler mesh of the same shape and bones, drawn in its place wherever the renderer stands
    /// less than `belowPixels` across in a view. A new mesh drops it.
    void SetFarMesh(MeshPtr value, float belowPixels);
    const MeshPtr& FarMesh() const { return farMesh; }
    /// The mesh that `view` draws, for a renderer within `bounds`.
    const MeshPtr& MeshFor(const View& view, const Bounds& bounds) const;

    Bounds WorldBounds() const override;
    const MeshRenderer* AsMesh() const final { return this; }
    /// For drawing: appends the transform from the mesh to the world, or one for each bone.
    /// Returns whether they are bones.
    virtual bool AppendTransforms(std::vector<Mat4>& transforms) const;

    void OnCreate() override;

protected:
    void OnObjectChanged(Change change) override;

private:
    MeshPtr mesh;
    MeshPtr farMesh;
    float farBelowPixels = 0;
    mutable Bounds bounds;
    /// The version of the mesh that `bounds` is for; empty once the object has moved.
    mutable std::optional<int> boundsVersion;
};

}  // namespace platform
