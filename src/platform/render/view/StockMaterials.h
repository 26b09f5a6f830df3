#pragma once

#include "platform/render/Material.h"
#include "platform/scene/System.h"

namespace platform {

/// What renderers start out with. All are unlit and two-sided.
struct StockMaterials : System {
    StockMaterials();

    MaterialPtr plain;    ///< Blended, without a texture.
    MaterialPtr softDot;  ///< Blended.
    MaterialPtr glow;     ///< Additive: a bright core in a wide halo.
};

}  // namespace platform
