#pragma once

#include <limits>

#include "platform/core/Math.h"

namespace platform {

/// A place and a heading.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Unit length.

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An upright rectangle; `min` is its bottom left corner.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y &&
               other.min.y < max.y;
    }
};

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    static Bounds Around(Vec3 centre, Vec3 size) {
        return {centre - size * 0.5f, centre + size * 0.5f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
    bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The box along the axes that holds this one after `transform`.
    Bounds Transformed(const Mat4& transform) const {
        if (IsEmpty()) return {};
        const glm::mat3 reach{glm::abs(Vec3{transform[0]}), glm::abs(Vec3{transform[1]}),
                              glm::abs(Vec3{transform[2]})};
        return Around(Vec3{transform * Vec4{Centre(), 1}}, reach * Size());
    }
};

}  // namespace platform
