// These are nearly white: the ground's vertices carry the colour.

#include "content/city/ground/Ground.h"
#include "platform/render/Painter.h"

namespace content::city {
namespace {

constexpr int kPixels = 256;
constexpr float kSize = kPixels;

/// Paints a spot, and again wherever it wraps round the texture's edge.
void Spot(Painter& painter, Vec2 centre, Vec2 radii, Color color) {
    // A spot at x = 250 with radius 34 reaches 284, past the edge at 256. Its copy at x = -6
    // paints the missing part on the left, so the repeating texture shows no cut.
    for (float y : {-kSize, 0.0f, kSize}) {
        for (float x : {-kSize, 0.0f, kSize}) {
            const Vec2 at = centre + Vec2{x, y};
            if (RectAround(at, radii * 2.0f).Overlaps({Vec2{0}, Vec2{kSize}})) {
                painter.Ellipse(at, radii).Fill(color);
            }
        }
    }
}

// Braces evaluate from left to right, so x is drawn before y and the pattern stays the same.
Vec2 Anywhere(RandomGenerator& random) {
    return {random.Float(0, kSize), random.Float(0, kSize)};
}

void Speckle(Painter& painter, RandomGenerator& random, int count, Vec2 radii, float darkest,
             float alpha = 1) {
    for (int i = 0; i < count; ++i) {
        const Vec2 centre = Anywhere(random);
        const Color tone = kWhite.Shaded(random.Float(darkest, 1)).WithAlpha(alpha);
        Spot(painter, centre, radii * random.Float(0.6f, 1.4f), tone);
    }
}

// Each slab is inset by 0.6 on all sides, so 1.2 pixels of the darker background show as a joint.
// With 8 across, a slab's pitch is 32 pixels, or one metre of ground.
void Slabs(Painter& painter, RandomGenerator& random, int across, float darkest, float rounding) {
    const float size = kSize / across;
    // Rounded slabs are also laid staggered, each odd row shifted by half a slab. `across` must
    // then be even, or the last row would not alternate with the first when the texture repeats.
    const bool staggered = rounding > 0;
    for (int y = 0; y < across; ++y) {
        for (int x = 0; x < across; ++x) {
            const Color tone = kWhite.Shaded(random.Float(darkest, 1));
            const Vec2 corner = Vec2{x + (staggered ? y % 2 * 0.5f : 0), y} * size + 0.6f;
            // The last slab of a shifted row runs over the right edge; the copy one texture to the
            // left fills the gap at the row's start.
            for (float wrap : {0.0f, kSize}) {
                painter.Box(corner - Vec2{wrap, 0}, Vec2{size - 1.2f}, rounding).Fill(tone);
            }
        }
    }
}

Texture Paint(Cover cover) {
    // Seeding with the cover gives each its own pattern, the same on every run.
    RandomGenerator random(static_cast<int>(cover));
    const bool jointed =
        cover == Cover::Paving || cover == Cover::Cobbles || cover == Cover::Concrete;
    Painter painter({kPixels, kPixels}, kWhite.Shaded(jointed ? 0.83f : 0.95f));
    switch (cover) {
        case Cover::Asphalt:
            Speckle(painter, random, 40, {34, 26}, 0.82f, 0.3f);
            Speckle(painter, random, 2400, {0.9f, 0.9f}, 0.8f);
            break;
        case Cover::Paving: Slabs(painter, random, 8, 0.94f, 0); break;
        case Cover::Cobbles: Slabs(painter, random, 16, 0.88f, 4); break;
        case Cover::Concrete:
            Slabs(painter, random, 2, 0.94f, 0);
            Speckle(painter, random, 24, {18, 12}, 0.85f, 0.25f);
            break;
        case Cover::Grass:
            Speckle(painter, random, 40, {30, 24}, 0.86f, 0.45f);
            Speckle(painter, random, 700, {1.3f, 2.6f}, 0.83f);
            break;
        case Cover::Sand:
            Speckle(painter, random, 50, {28, 8}, 0.91f, 0.5f);
            Speckle(painter, random, 500, {1, 1}, 0.87f);
            break;
        case Cover::Water: Speckle(painter, random, 120, {16, 5}, 0.85f, 0.7f); break;
    }
    return painter.Pixels(Texture::Wrap::Repeat);
}

}  // namespace

TexturePtr TextureOf(Cover cover) {
    // Counts on Water being the last Cover; one added after it would fall outside the array.
    constexpr int kCovers = static_cast<int>(Cover::Water) + 1;
    static const auto textures = [] {
        std::array<TexturePtr, kCovers> all;
        for (int i = 0; i < kCovers; ++i) {
            // `i` is captured by value, so the painting gets the right cover even if it runs after
            // the loop has moved on.
            all[i] = HandedToRenderer([i] { return Paint(static_cast<Cover>(i)); });
        }
        return all;
    }();
    return textures[static_cast<int>(cover)];
}

}  // namespace content::city
