#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/render/PackedTexture.h"

namespace platform {

/// Pixels in memory, rows from the bottom up: (0, 0) is the bottom left corner, as in texture
/// coordinates. Plain data that any thread may make; it reaches the graphics card when first drawn.
struct Texture {
    enum class Wrap { Clamp, Repeat };

    IVec2 size{0};
    /// Alpha is not multiplied in. Empty for a texture that a camera draws into, and for one that
    /// hands its pixels over.
    std::vector<Rgba8> pixels;
    /// What a texture that keeps no pixels itself gives to a renderer that needs them: the pixels,
    /// or the same packed.
    struct Handed {
        std::vector<Rgba8> pixels;
        PackedTexture packed;
    };

    std::function<Handed()> handOver;
    Wrap wrap = Wrap::Clamp;
    bool mipmaps = true;
    /// For pixels that are all white and differ only in their alpha, as a page of glyphs: the
    /// graphics card keeps a byte a pixel in place of four.
    bool alphaOnly = false;
    /// Raised by whoever changes a texture that has been drawn.
    int version = 0;

    Rgba8& At(int x, int y) { return pixels[y * size.x + x]; }
    Rgba8 At(int x, int y) const { return pixels[y * size.x + x]; }
};

using TexturePtr = std::shared_ptr<const Texture>;

/// For a picture that only renderers look at. It is painted at once, on the calling thread; the
/// first renderer to draw it takes the pixels, so that only the graphics card holds them, and a
/// renderer that comes later has it painted again. `Packed` keeps it packed from the start, for
/// a large picture whose fine detail can take the small changes that packing makes.
enum class Keeping { Pixels, Packed };
TexturePtr HandedToRenderer(std::function<Texture()> paint, Keeping keeping = Keeping::Pixels);

/// Whether any pixel is black and wholly transparent, as a camera's target and an unpainted
/// picture start.
bool HasBlanks(const std::vector<Rgba8>& pixels);
/// Gives each blank pixel the colour of a painted one nearby, and keeps it transparent. Filtering
/// mixes the two, and would otherwise draw a dark rim round every shape.
void BleedIntoBlanks(std::vector<Rgba8>& pixels, int width);

/// A picture: a texture, or a piece of one.
struct Sprite {
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    /// Pixels along every edge that keep their size when an interface image stretches the rest.
    float border = 0;

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite& other) const {
        return texture == other.texture && uv.min == other.uv.min && uv.max == other.uv.max;
    }
};

}  // namespace platform
