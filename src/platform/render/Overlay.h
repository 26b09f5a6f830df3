#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"

namespace platform {

/// Flat triangles that are blended over the finished picture, in order: the interface on screen.
struct Overlay {
    struct Corner {
        Vec2 position{0};  ///< A screen point.
        Vec2 uv{0};
        Rgba8 color;
    };

    /// The next `indexCount` indices are drawn with this texture, or in plain colour without one.
    struct Batch {
        TexturePtr texture;
        int indexCount = 0;
    };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace platform
