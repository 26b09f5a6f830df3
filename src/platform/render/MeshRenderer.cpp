/*
 * Chooses between a mesh and its far form by size on screen, and caches world bounds until the
 * mesh's version or the object changes. SetMesh, OnCreate and OnObjectChanged empty boundsVersion,
 * so the next WorldBounds call works them out again.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/view/View.h"
#include "platform/scene/Object.h"

namespace platform {

void MeshRenderer::SetMesh(MeshPtr value) {
    mesh = std::move(value);
    farMesh.reset();
    boundsVersion.reset();
}

void MeshRenderer::SetFarMesh(MeshPtr value, float belowPixels) {
    farMesh = std::move(value);
    farBelowPixels = belowPixels;
}

const MeshPtr& MeshRenderer::MeshFor(const View& view, const Bounds& bounds) const {
    if (!farMesh || bounds.IsEmpty()) return mesh;
    const Vec3 size = bounds.Size();
    // The longest side over the world size of a pixel at the centre: 2 units at 0.01 a pixel make
    // 200 pixels, so a limit of 150 still draws the full mesh.
    const float pixels = std::max({size.x, size.y, size.z}) / view.PixelSizeAt(bounds.Centre());
    return pixels < farBelowPixels ? farMesh : mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    // Moves go unnoticed until the renderer has been created.
    if (boundsVersion != mesh->version || !IsLive()) {
        bounds = mesh->bounds.Transformed(Owner().LocalToWorld());
        boundsVersion = mesh->version;
    }
    return bounds;
}

bool MeshRenderer::AppendTransforms(std::vector<Mat4>& transforms) const {
    transforms.push_back(Owner().LocalToWorld());
    return false;
}

void MeshRenderer::OnCreate() {
    Renderer::OnCreate();
    WatchObject();
    boundsVersion.reset();
}

void MeshRenderer::OnObjectChanged(Change /*change*/) {
    boundsVersion.reset();
}

}  // namespace platform
