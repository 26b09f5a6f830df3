#pragma once

#include "platform/scene/Object.h"

namespace platform {

/// A transform of the plane: the images of the two axes and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// From an object's space to its parent's, seen along z.
    static Affine Of(const Object& object) {
        const Quat rotation = object.LocalRotation();
        const Vec3 scale = object.LocalScale();
        return {Vec2{rotation * kRight} * scale.x, Vec2{rotation * kUp} * scale.y,
                Vec2{object.LocalPosition()}};
    }

    static Affine Scaling(float factor, Vec2 fixedPoint) {
        return {{factor, 0}, {0, factor}, fixedPoint * (1 - factor)};
    }

    Vec2 Apply(Vec2 point) const { return x * point.x + y * point.y + origin; }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }

    /// Negative for a mirror image, 0 when everything is squashed flat.
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// The point that `Apply` takes to `point`; zero if everything is squashed flat.
    Vec2 Undo(Vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        const Vec2 offset = point - origin;
        return Vec2{offset.x * y.y - offset.y * y.x, x.x * offset.y - x.y * offset.x} / determinant;
    }

    /// The upright box round the image of `rect`.
    Rect Around(const Rect& rect) const {
        const Vec2 centre = Apply(rect.Centre());
        const Vec2 half = glm::abs(rect.Size()) * 0.5f;
        const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
        return {centre - reach, centre + reach};
    }
};

}  // namespace platform
