#pragma once

#include <array>

#include "platform/render/Environment.h"
#include "platform/render/gl/GpuTexture.h"

namespace platform {

/// What a quality level buys.
struct Quality {
    GpuTexture::Filter filter;
    int shadowPixels = 0;    ///< Along a side of the shadow map; 0 for none.
    float shadowMetres = 0;  ///< What that side covers.
    int shadowTaps = 0;
    /// Whether the stair steps along edges are smoothed.
    bool smoothedEdges = false;

    static const Quality& Current();
};

inline const Quality& Quality::Current() {
    using enum GpuTexture::Filter;
    static constexpr std::array<Quality, Environment::kHighestQuality + 1> kLevels{{
        {.filter = Bilinear},
        {.filter = Trilinear},
        {.filter = Trilinear, .shadowPixels = 1024, .shadowMetres = 90, .shadowTaps = 1},
        {.filter = Trilinear,
         .shadowPixels = 2048,
         .shadowMetres = 140,
         .shadowTaps = 2,
         .smoothedEdges = true},
    }};
    return kLevels[std::clamp(Environment::Current().quality, 0, Environment::kHighestQuality)];
}

}  // namespace platform
