#include "content/city/props/PropBatch.h"

#include "platform/render/MeshRenderer.h"

namespace content {

void PropBatch::Remove(int slot) {
    for (int layer = 0; layer < city::kPropLayers; ++layer) {
        const std::vector<int>& starts = cell.layers[layer].starts;
        if (starts[slot] == starts[slot + 1]) continue;
        // The cell's own meshes outlive the scene, so a copy is changed. Only its indices are
        // held here: the renderer is given the same vertices again.
        auto mesh = std::make_shared<Mesh>(*renderers[layer]->SharedMesh());
        const auto first = mesh->indices.begin();
        std::fill(first + starts[slot], first + starts[slot + 1], 0);
        renderers[layer]->SetMesh(std::move(mesh));
    }
}

}  // namespace content
