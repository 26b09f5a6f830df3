#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace platform {

/// As scenery it is the mesh's triangles, which rays hit from the front only. On a body, or as a
/// trigger, it is their convex hull.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh = {}) : mesh(std::move(mesh)) {}

    void SetMesh(const MeshPtr& value) { Reshape(mesh, value); }

    Shape ScaledShape() const override;

private:
    MeshPtr mesh;
};

}  // namespace platform
