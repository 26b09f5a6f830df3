/*
 * Scales the radius by the largest absolute scale, so 0.5 at (1, -3, 2) gives 1.5.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/Shape.h"
#include "platform/scene/Object.h"

namespace platform {

Shape SphereCollider::ScaledShape() const {
    const Vec3 scale = glm::abs(Owner().Scale());
    const float scaled = radius * std::max({scale.x, scale.y, scale.z});
    return {.kind = Shape::Kind::Sphere, .halfExtents = Vec3{scaled}, .radius = scaled};
}

}  // namespace platform
