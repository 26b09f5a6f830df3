#pragma once

#include <span>

#include "game/Prelude.h"

namespace Corvane {

struct GrenadeDescription {
    float Gravity = 0;   ///< Downwards, in m/s².
    float Duration = 0;  ///< Seconds of flight to predict.
};

/// The arc of a projectile, the same for its preview and for its flight.
class GrenadePath {
public:
    static void Step(Vec3& position, Vec3& velocity, float step, float gravity);
    /// Fills `buffer` from `start` on, and returns the number of points.
    static int Calculate(Vec3 start, float horizontalAngle, float angleInDegrees, float velocity,
                         GrenadeDescription desc, std::span<Vec3> buffer, float step);
    /// The heading in degrees: 0 for +z, 90 for +x.
    static float AngleOfVector(Vec3 vector) { return Degrees(std::atan2(vector.x, vector.z)); }
};

}  // namespace Corvane
