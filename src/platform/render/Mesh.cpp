#include "platform/render/Mesh.h"

#include <mutex>
#include <optional>
#include <utility>

namespace platform {

MeshPtr VerticesHandedToRenderer(std::function<Mesh()> make) {
    struct Making {
        std::function<Mesh()> make;
        std::mutex mutex;
        std::optional<std::vector<Vertex>> ahead;
    };
    Mesh mesh = make();
    auto making = std::make_shared<Making>(std::move(make));
    making->ahead = std::exchange(mesh.vertices, {});
    mesh.handOver = [making] {
        {
            const std::scoped_lock lock{making->mutex};
            if (making->ahead) return *std::exchange(making->ahead, std::nullopt);
        }
        return making->make().vertices;
    };
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace platform
