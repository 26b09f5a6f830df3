/*
 * Scales a capsule so that its cross-section stays round, by the larger scale across its axis.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/Shape.h"
#include "platform/scene/Object.h"

namespace platform {

Shape CapsuleCollider::ScaledShape() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    const int axis = static_cast<int>(along);
    const float scaled = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 half{scaled};
    // Radius 0.5 and height 0.6 at scale 1 give 0.5, a sphere.
    half[axis] = std::max(scaled, height * scale[axis] / 2);
    return {.kind = Shape::Kind::Capsule, .halfExtents = half, .radius = scaled, .axis = axis};
}

}  // namespace platform
