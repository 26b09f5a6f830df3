/*
 * Paints the particle pictures into one shared texture and attaches particle systems that use it.
 * `PaintSpecks` draws eight pictures in a grid, and `ParticleMaterials` makes three materials over
 * that texture. `AddParticles` then turns a speck into a cell of the grid and a shine into one of
 * the materials. The gradients at the end are shared by the effects.
 */
#include "content/effects/Particles.h"

#include "platform/render/Painter.h"
#include "platform/scene/World.h"

namespace content {
namespace {

// Four by two cells of this size make a texture of 512 by 256 pixels.
constexpr int kCellPixels = 128;
constexpr IVec2 kCells{4, 2};
// Clear white and not clear black, so that fading towards it loses alpha without darkening.
constexpr Color kNothing = kWhite.WithAlpha(0);

Vec2 Towards(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// Each is painted about the origin, within 60 pixels of it.

void PaintPuff(Painter& painter) {
    const auto lobe = [&painter](Vec2 centre, float radius) {
        painter.Circle(centre, radius)
            .Fill(Brush::Radial(centre + Vec2{-6, 8}, radius * 1.4f, kWhite, kWhite.Shaded(0.8f)));
    };
    // Seven lobes, about a seventh of a turn apart, vary in distance and radius for an uneven
    // edge. The farthest, at `i` = 5, reaches 35 + 25 = 60 pixels, which is all the room there is.
    // The lobe after them fills the middle.
    for (int i = 0; i < 7; ++i) lobe(Towards(51.4f * i) * (30.0f + i % 2 * 5), 21.0f + i % 3 * 2);
    lobe({0, 0}, 33);
}

void PaintFlame(Painter& painter) {
    const auto tongue = [&painter](float size, Color color) {
        // The shift keeps the small inner tongue near the base of the big one: at 0.62 it moves
        // down by 19, which puts its bottom at about -54 against -56.
        painter.Save().Translate({0, -50 * (1 - size)}).Scale(Vec2{size});
        painter.MoveTo({0, -56})
            .CurveTo({44, -56}, {50, -10}, {30, 24})
            .CurveTo({28, 14}, {24, 8}, {20, 6})
            .CurveTo({22, 30}, {8, 44}, {-4, 59})
            .CurveTo({-2, 34}, {-18, 26}, {-22, 6})
            .CurveTo({-28, 10}, {-30, 16}, {-31, 22})
            .CurveTo({-50, -14}, {-42, -56}, {0, -56})
            .Fill(color)
            .Restore();
    };
    tongue(1, {1, 0.72f, 0.5f, 0.9f});
    tongue(0.62f, kWhite);
}

void PaintStar(Painter& painter) {
    const auto star = [&painter](float size, Color color) {
        std::vector<Vec2> points;
        for (int i = 0; i < 14; ++i) {
            // Odd points are the notches between seven rays. Of the rays, those at 0, 4, 8 and 12
            // are long and the other three short.
            const float reach = i % 2 == 1 ? 22 : i % 4 == 0 ? 59 : 44;
            points.push_back(Towards(360.0f / 14 * i) * reach * size);
        }
        painter.Polygon(points).Fill(color);
    };
    star(1, {1, 0.75f, 0.4f, 0.9f});
    star(0.62f, kWhite);
}

void PaintStreak(Painter& painter) {
    painter.Ellipse({0, 0}, {59, 44}).Fill(Brush::Radial({0, 0}, 59, kWhite, kNothing));
    painter.Ellipse({0, 0}, {56, 22}).Fill(kWhite);
}

void PaintGlow(Painter& painter) {
    painter.Circle({0, 0}, 59).Fill(Brush::Radial({0, 0}, 59, kWhite.WithAlpha(0.7f), kNothing));
    painter.Circle({0, 0}, 30).Fill(Brush::Radial({0, 0}, 30, kWhite, kNothing));
}

void PaintDrop(Painter& painter) {
    painter.Circle({0, 0}, 50).Fill(kWhite.Shaded(0.85f)).Circle({-12, 12}, 26).Fill(kWhite);
}

void PaintRing(Painter& painter) {
    painter.Circle({0, 0}, 49).Stroke(kWhite.WithAlpha(0.3f), 14);
    painter.Circle({0, 0}, 55).Stroke(kWhite, 5);
}

void PaintChip(Painter& painter) {
    painter.Box({-52, -28}, {104, 56}, 6).Fill(kWhite.Shaded(0.75f));
    painter.Box({-44, -20}, {88, 40}, 4).Fill(kWhite);
}

IVec2 CellOf(int index) {
    return {index % kCells.x, index / kCells.x};
}

TexturePtr PaintSpecks() {
    // The position in this list is the cell number, and `AddParticles` uses the value of a `Speck`
    // as that number, so the two orders must agree.
    constexpr std::array kInOrder{PaintPuff, PaintFlame, PaintStar, PaintStreak,
                                  PaintGlow, PaintDrop,  PaintRing, PaintChip};
    Painter painter{kCells * kCellPixels, kNothing};
    for (int i = 0; i < std::ssize(kInOrder); ++i) {
        // Moves the origin to the middle of the cell: the last picture, 7, is in column 3 of row
        // 1, centred on (448, 192).
        painter.Save().Translate((Vec2{CellOf(i)} + 0.5f) * float{kCellPixels});
        kInOrder[i](painter);
        painter.Restore();
    }
    Texture specks = painter.Pixels();
    // Filtering mixes in the colour of clear pixels too.
    for (Rgba8& pixel : specks.pixels) {
        // Changes colour alone, as these pixels have no alpha before or after.
        if (pixel.a == 0) pixel = ToBytes(kNothing);
    }
    return std::make_shared<const Texture>(std::move(specks));
}

struct ParticleMaterials final : System {
    MaterialPtr Make(Material::Blend blend, bool lit, int order) const {
        return MakeMaterial(
            {.texture = specks, .blend = blend, .lit = lit, .twoSided = true, .order = order});
    }

    // Must stay above `byShine`: members are initialised in the order they are declared, and
    // `Make` reads this texture.
    TexturePtr specks = PaintSpecks();
    /// By `Shine`. Fire shows through its own smoke.
    std::array<MaterialPtr, 3> byShine{Make(Material::Blend::Alpha, true, 1),
                                       Make(Material::Blend::Alpha, false, 2),
                                       Make(Material::Blend::Additive, false, 3)};
};

}  // namespace

// Any `uv` in the settings is overwritten. Cell 5, for example, is column 1 of row 1 and gives
// (0.25, 0.5) to (0.5, 1).
ParticleSystem& AddParticles(Object& object, Speck speck, Shine shine, ParticleSettings settings) {
    const Vec2 cell{CellOf(static_cast<int>(speck))};
    settings.uv = {cell / Vec2{kCells}, (cell + 1.0f) / Vec2{kCells}};
    return object.Add<ParticleSystem>(
        std::move(settings), World::Use<ParticleMaterials>().byShine[static_cast<int>(shine)]);
}

// `share` is the part of the life before fading starts. With 0.6, a particle is at half alpha at
// 0.8 of its life. White leaves the particle's own colour as it is.
Gradient FadeFrom(float share) {
    return {{share, kWhite}, {1, kNothing}};
}

Gradient FireColors() {
    return {{0, Color::Hex(0xFFF6C8)},
            {0.2f, Color::Hex(0xFFD23F)},
            {0.5f, Color::Hex(0xFF8A24, 0.95f)},
            {0.78f, Color::Hex(0xD9432B, 0.7f)},
            {1, Color::Hex(0x40343A, 0)}};
}

}  // namespace content
