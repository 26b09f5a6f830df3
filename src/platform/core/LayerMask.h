/*
 * Builds and tests sets of layers, held as the bits of one number.
 */
#pragma once

#include <cstdint>

namespace platform {

/// Bit n stands for layer n.
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFF;

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    // Layers must be from 0 to 31; layers 0 and 3 give binary 1001, or 9.
    return (LayerMask{0} | ... | (LayerMask{1} << layers));
}

constexpr bool InMask(int layer, LayerMask mask) {
    return (mask >> layer & 1) != 0;
}

}  // namespace platform
