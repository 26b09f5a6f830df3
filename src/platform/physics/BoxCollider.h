/*
 * Declares a box whose size is its full edge lengths before scaling, and whose setter invalidates
 * the fixture on a change.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size = Vec3{1}, Vec3 centre = Vec3{0})
        : Collider(centre), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

    Shape ScaledShape() const override;

private:
    Vec3 size;
};

}  // namespace platform
