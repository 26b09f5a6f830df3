#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

namespace platform {

/// Pixels and their mipmaps packed in blocks of 4×4 pixels, 16 bytes to a block, which the
/// graphics card samples as they stand: a quarter of the memory of the pixels. A block holds its
/// alpha as two ends with six steps between them (3 bits a pixel), then its colour as two ends in
/// 5:6:5 bits with two steps between them (2 bits a pixel). A picture that is opaque all over
/// keeps only the colour, 8 bytes to a block: an eighth of the memory of the pixels.
struct PackedTexture {
    static constexpr int kBlockPixels = 4;
    static constexpr int kBlockBytes = 16;
    static constexpr int kOpaqueBlockBytes = 8;

    IVec2 size{0};
    bool opaque = false;
    /// Largest first, down to a single pixel when there are mipmaps. Blocks run in rows as the
    /// pixels do; a level narrower than a block fills the first pixels of each.
    std::vector<std::vector<std::uint8_t>> levels;

    /// Mipmaps are made by averaging each 2×2 pixels of the level above, as the card would.
    static PackedTexture Pack(IVec2 size, std::span<const Rgba8> pixels, bool mipmaps);

    explicit operator bool() const { return !levels.empty(); }
    int BlockBytes() const { return opaque ? kOpaqueBlockBytes : kBlockBytes; }
    IVec2 LevelSize(int level) const;
    /// For a card that cannot sample the blocks.
    std::vector<Rgba8> Unpack(int level) const;
};

}  // namespace platform
