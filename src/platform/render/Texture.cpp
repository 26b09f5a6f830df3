#include "platform/render/Texture.h"

#include <mutex>
#include <optional>
#include <utility>

namespace platform {

TexturePtr HandedToRenderer(std::function<Texture()> paint) {
    struct Painting {
        std::function<Texture()> paint;
        std::mutex mutex;
        std::optional<std::vector<Rgba8>> ahead;
    };
    Texture texture = paint();
    auto painting = std::make_shared<Painting>(std::move(paint));
    painting->ahead = std::exchange(texture.pixels, {});
    texture.handOver = [painting] {
        {
            const std::scoped_lock lock{painting->mutex};
            if (painting->ahead) return *std::exchange(painting->ahead, std::nullopt);
        }
        return painting->paint().pixels;
    };
    return std::make_shared<const Texture>(std::move(texture));
}

}  // namespace platform
