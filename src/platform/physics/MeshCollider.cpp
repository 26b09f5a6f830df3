/*
 * Describes the mesh with its signed scale, from which `Shape::MeshCorners` detects mirroring.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/physics/Shape.h"
#include "platform/scene/Object.h"

namespace platform {

Shape MeshCollider::ScaledShape() const {
    return {.kind = Shape::Kind::Mesh, .mesh = mesh, .meshScale = Owner().Scale()};
}

}  // namespace platform
