/*
 * Makes textures whose pixels pass to a renderer instead of staying in memory. HandedToRenderer
 * paints once at once, keeps that result for the first call of handOver, and paints anew for later
 * calls. Packed results have their blank pixels coloured before packing; plain pixels are handed
 * over as painted.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

namespace platform {
namespace {

constexpr Rgba8 kBlank{0, 0, 0, 0};

Texture::Handed Take(Texture& texture, Keeping keeping) {
    if (keeping == Keeping::Pixels) return {.pixels = std::exchange(texture.pixels, {})};
    BleedIntoBlanks(texture.pixels, texture.size.x);
    Texture::Handed handed{.packed =
                               PackedTexture::Pack(texture.size, texture.pixels, texture.mipmaps)};
    // Assigning {} would keep the memory.
    texture.pixels = std::vector<Rgba8>{};
    return handed;
}

}  // namespace

bool HasBlanks(const std::vector<Rgba8>& pixels) {
    return std::ranges::find(pixels, kBlank) != pixels.end();
}

void BleedIntoBlanks(std::vector<Rgba8>& pixels, int width) {
    if (!HasBlanks(pixels)) return;
    const int count = static_cast<int>(pixels.size());
    std::vector<char> coloured(count);
    std::vector<int> queue;
    queue.reserve(count);
    for (int i = 0; i < count; ++i) {
        coloured[i] = pixels[i] != kBlank;
        if (coloured[i]) queue.push_back(i);
    }
    // Spreads breadth first, so a blank takes its colour from a painted pixel few steps away. With
    // width 3 and one row of red, blank, blank, index 1 copies from 0 and index 2 from 1. The loop
    // ends early once every pixel is queued, and does nothing if none was painted.
    for (std::size_t next = 0; next < queue.size() && std::ssize(queue) < count; ++next) {
        const int from = queue[next];
        for (const int to : {from - 1, from + 1, from - width, from + width}) {
            if (to < 0 || to >= count || coloured[to]) continue;
            coloured[to] = true;
            pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
            queue.push_back(to);
        }
    }
}

TexturePtr HandedToRenderer(std::function<Texture()> paint, Keeping keeping) {
    struct Painting {
        std::function<Texture()> paint;
        Keeping keeping;
        std::mutex mutex;
        std::optional<Texture::Handed> ahead;
    };
    Texture texture = paint();
    // Shared because std::function needs a callable that can be copied, and a mutex cannot be.
    auto painting = std::make_shared<Painting>(std::move(paint), keeping);
    painting->ahead = Take(texture, keeping);
    texture.handOver = [painting] {
        {
            // The lock covers only the stored result, so a repainting does not hold up other
            // callers.
            const std::scoped_lock lock{painting->mutex};
            if (painting->ahead) return *std::exchange(painting->ahead, std::nullopt);
        }
        Texture again = painting->paint();
        return Take(again, painting->keeping);
    };
    return std::make_shared<const Texture>(std::move(texture));
}

}  // namespace platform
