#include "platform/render/Mesh.h"

#include <utility>

namespace platform {

MeshPtr VerticesMadeForRenderer(std::function<Mesh()> make) {
    Mesh mesh = make();
    mesh.vertices = std::vector<Vertex>{};
    mesh.handOver = [make = std::move(make)] { return make().vertices; };
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace platform
