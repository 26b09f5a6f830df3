#pragma once

#include "platform/core/Math.h"

namespace platform {

/// A sphere moved along a line. Without a radius it is a ray.
struct Sweep {
    Vec3 origin{0};
    Vec3 direction = kForward;  ///< Unit length.
    float length = 0;
    float radius = 0;
};

struct SweepHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

}  // namespace platform
