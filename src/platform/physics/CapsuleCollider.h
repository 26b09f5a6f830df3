/*
 * Declares a capsule by radius, full height and axis, all before scaling; a changed radius or
 * height invalidates the fixture through `Reshape`.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider final : public Collider {
public:
    // `ScaledShape` uses these as vector indices, so the order must stay X, Y, Z.
    enum class Along { X, Y, Z };

    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = Vec3{0},
                             Along along = Along::Y)
        : Collider(centre), radius(radius), height(height), along(along) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip. Less than two radii gives a sphere.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }

    Shape ScaledShape() const override;

private:
    float radius;
    float height;
    Along along;
};

}  // namespace platform
