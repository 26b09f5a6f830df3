#pragma once

#include "platform/core/Math.h"

namespace platform {

/// A tyre's grip over its slip, in straight lines: from nothing up to the extremum, on to the
/// asymptote, and level from there. Slip is the sliding speed as a share of the rolling speed, and
/// grip the force as a share of the load.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;  ///< Scales the whole curve.

    float Evaluate(float slip) const {
        slip = std::abs(slip);
        if (slip < extremumSlip) return stiffness * extremumValue * slip / extremumSlip;
        const float past = InverseLerp(extremumSlip, std::max(asymptoteSlip, extremumSlip), slip);
        return stiffness * Lerp(extremumValue, asymptoteValue, past);
    }
};

}  // namespace platform
