#include "platform/render/MeshRenderer.h"

#include "platform/scene/Object.h"

namespace platform {

void MeshRenderer::SetMesh(MeshPtr value) {
    mesh = std::move(value);
    boundsVersion.reset();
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
