#pragma once

#include <array>
#include <vector>

#include "content/city/props/PropModels.h"

namespace content::city {

/// The meshes that props are merged into.
enum class PropLayer { Near, Far, Shade, LightPools };
inline constexpr int kPropLayers = 4;

/// The props of one small square of the city, merged in world space.
struct PropCell {
    struct Layer {
        MeshPtr mesh;
        /// Each prop's first index, and then the number of all indices.
        std::vector<int> starts;
    };

    Vec3 centre{0};
    /// Indices into `Plan::props`.
    std::vector<int> props;
    std::array<Layer, kPropLayers> layers;
};

/// Made from the plan on first use. Any thread may ask for them.
const std::vector<PropCell>& PropCells();

}  // namespace content::city
