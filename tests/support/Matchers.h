/*
 * Makes failed vector assertions readable and compares vectors by distance, the tolerance itself
 * included. The printers sit in the vectors' own namespace, where GoogleTest looks for them.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/Math.h"

namespace glm {

inline void PrintTo(const vec2& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ')';
}
inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

/// For Vec2 and Vec3.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return platform::Distance(arg, expected) <= tolerance;
}
