#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// It grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 centre = Vec3{0})
        : Collider(centre), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

    Shape ScaledShape() const override;

private:
    float radius;
};

}  // namespace platform
