#pragma once

#include "content/city/props/PropCells.h"

namespace content {

/// The renderers that draw one cell of props.
class PropBatch : public Component {
public:
    explicit PropBatch(const city::PropCell& cell) : cell(cell) {}

    /// By layer; empty where the cell has nothing in it.
    std::array<Ref<MeshRenderer>, city::kPropLayers> renderers;

    /// Stops drawing the cell's prop number `slot`.
    void Remove(int slot);

private:
    const city::PropCell& cell;
};

}  // namespace content
