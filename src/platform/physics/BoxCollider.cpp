/*
 * Halves the box's scaled size; the absolute value keeps extents positive on mirrored objects.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/Shape.h"
#include "platform/scene/Object.h"

namespace platform {

Shape BoxCollider::ScaledShape() const {
    return {.kind = Shape::Kind::Box, .halfExtents = glm::abs(size * Owner().Scale()) * 0.5f};
}

}  // namespace platform
