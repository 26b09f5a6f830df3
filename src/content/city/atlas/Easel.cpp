/*
 * Paints tiles from vector shapes and gathers them in one atlas texture. Each painting gets an
 * easel of its own, with two canvases under one transform: the colours, and a grey mask of what
 * glows. Box, Arch and Disc end in Fill, which writes both, while Wash touches the colours alone.
 * Once a painting is done, CopyInto joins the two canvases in the tile's slot.
 */
#include "content/city/atlas/Easel.h"

#include "content/city/Colors.h"
#include "platform/core/Parallel.h"

namespace content::city {
namespace {

Color Grey(float level) {
    return {level, level, level};
}

Texture PaintAtlas() {
    std::vector<Painting> paintings;
    for (auto list : {FacadePaintings, GroundFloorPaintings, StuffPaintings, SignPaintings}) {
        std::ranges::move(list(), std::back_inserter(paintings));
    }
    Texture atlas{.size = Tile::kAtlasCells * Tile::kCellPixels};
    atlas.pixels.resize(atlas.size.x * atlas.size.y);
    // The jobs write to the shared atlas without a lock, so it must have its full size by now and
    // no two paintings may have the same slot.
    ParallelFor(static_cast<int>(paintings.size()), [&](int index) {
        Easel easel{paintings[index].tile};
        paintings[index].paint(easel);
        easel.CopyInto(atlas);
    });
    return atlas;
}

}  // namespace

Easel::Easel(const Tile& tile)
    : tile(tile),
      colours(IVec2{tile.Slot().Size()}, kWhite),
      glows(IVec2{tile.Slot().Size()}, kBlack) {
    for (Painter* painter : {&colours, &glows}) {
        // Translating before scaling keeps the margin in pixels, and puts the origin of the metres
        // at the picture's corner inside it.
        painter->Translate(tile.Picture().min - tile.Slot().min)
            .Scale(tile.Picture().Size() / tile.Metres());
    }
}

void Easel::Prime(Color color) {
    Box(-tile.Metres(), tile.Metres() * 3.0f, color);
}

void Easel::Fill(const Outline& outline, const Brush& brush, float glow) {
    // The outline runs once for each canvas, so it must trace the same path both times: a random
    // number drawn inside it would part the glow from the colour.
    outline(colours);
    colours.Fill(brush);
    outline(glows);
    glows.Fill(Grey(glow));
}

void Easel::Box(Vec2 corner, Vec2 size, const Brush& brush, float glow) {
    Fill([&](Painter& painter) { painter.Box(corner, size); }, brush, glow);
}

void Easel::Arch(Vec2 corner, Vec2 size, const Brush& brush, float glow) {
    const float radius = size.x / 2;
    const auto outline = [&](Painter& painter) {
        painter.MoveTo(corner).LineTo(corner + Vec2{size.x, 0});
        // The round top springs at size.y - radius: 1.3 wide and 1.83 high gives a radius of 0.65
        // above 1.18 of straight side.
        painter.Arc(corner + Vec2{radius, size.y - radius}, radius, 0, 180).Close();
    };
    Fill(outline, brush, glow);
}

void Easel::Disc(Vec2 centre, float radius, const Brush& brush, float glow) {
    Fill([&](Painter& painter) { painter.Circle(centre, radius); }, brush, glow);
}

void Easel::Line(Vec2 from, Vec2 to, float width, Color color) {
    colours.Polyline({from, to}).Stroke(color, width);
    glows.Polyline({from, to}).Stroke(kBlack, width);
}

void Easel::Letters(std::string_view text, Vec2 centre, float height, Color color, float glow) {
    // Glyphs are shaped at a size in pixels, which a height in metres is much too small for.
    constexpr float kEm = 64;
    for (Painter* painter : {&colours, &glows}) {
        painter->Save().Translate(centre).Scale(Vec2{height / kEm}).Letters(text, {0, 0}, kEm);
        painter->Fill(painter == &colours ? color : Grey(glow)).Restore();
    }
}

void Easel::Wash(Vec2 corner, Vec2 size, const Brush& brush) {
    colours.Box(corner, size).Fill(brush);
}

void Easel::Glass(Vec2 corner, Vec2 size, float glow) {
    Box(corner, size,
        Brush::Linear(corner, colors::kGlassLow, corner + Vec2{0, size.y}, colors::kGlassHigh),
        glow);
    const auto at = [&](float x, float y) { return corner + size * Vec2{x, y}; };
    colours.Polygon({at(0.1f, 0), at(0.35f, 0), at(0.85f, 1), at(0.6f, 1)})
        .Fill(kWhite.WithAlpha(0.13f));
    Wash(corner + Vec2{0, size.y - 0.14f}, {size.x, 0.14f}, colors::kInk.WithAlpha(0.3f));
}

void Easel::EachUnit(const std::function<void(int, RandomGenerator&)>& paint) {
    // Going from the top row down lets a unit cover what the one above hangs over it. The extra
    // unit on every side fills the margin.
    for (int y = tile.units.y; y >= -1; --y) {
        for (int x = -1; x <= tile.units.x; ++x) {
            // Wraps the margin's units to the far side: of four columns, -1 becomes 3 and 4
            // becomes 0. The same seed then repeats the same picture, so the tile meets its own
            // copy without a seam.
            const IVec2 unit = (IVec2{x, y} + tile.units) % tile.units;
            // The seeds stay distinct while slot, row and column are below 16.
            RandomGenerator random(((tile.cell * 16 + tile.slot) * 16 + unit.y) * 16 + unit.x);
            const Vec2 corner = Vec2{x, y} * tile.unitSize;
            for (Painter* painter : {&colours, &glows}) painter->Save().Translate(corner);
            paint(unit.x, random);
            for (Painter* painter : {&colours, &glows}) painter->Restore();
        }
    }
}

void Easel::CopyInto(Texture& atlas) const {
    const Texture picture = colours.Pixels();
    const Texture mask = glows.Pixels();
    const IVec2 cell{tile.cell % Tile::kAtlasCells.x, tile.cell / Tile::kAtlasCells.x};
    const IVec2 corner = cell * Tile::kCellPixels + IVec2{tile.Slot().min};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            Rgba8 pixel = picture.At(x, y);
            // Alpha runs backwards: 255 is dark and 0 glows in full. The mask is grey, so its red
            // alone will do.
            pixel.a = 255 - mask.At(x, y).r;
            atlas.At(corner.x + x, corner.y + y) = pixel;
        }
    }
}

TexturePtr Atlas() {
    // Its many small tiles lose nothing that shows to packing, which takes three quarters of it
    // off what the graphics card keeps.
    static const TexturePtr atlas = HandedToRenderer(PaintAtlas, Keeping::Packed);
    return atlas;
}

}  // namespace content::city
