/*
 * Holds a mask of ignored layers for each layer, empty at first so that all collide, and changes
 * both sides together to keep the relation mutual.
 */
#pragma once

#include <array>

#include "platform/core/LayerMask.h"

namespace platform {

/// Which layers touch and trigger each other.
class LayerMatrix {
public:
    LayerMask PartnersOf(int layer) const { return ~ignored[layer]; }
    bool Collide(int first, int second) const { return InMask(second, PartnersOf(first)); }

    void Set(int first, int second, bool collide) {
        if (Collide(first, second) == collide) return;
        ignored[first] ^= MaskOf(second);
        // For a layer with itself, a second flip would undo the first.
        if (first != second) ignored[second] ^= MaskOf(first);
    }

private:
    std::array<LayerMask, kLayerCount> ignored{};
};

}  // namespace platform
