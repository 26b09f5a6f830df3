/*
 * Paints the icons into one shared texture and hands out sprites that point at their cells.
 * CornerOf turns an icon's enum value into a cell, and both PaintAtlas and IconSprite use it, so
 * that painting and lookup agree. The first call to IconSprite triggers the painting; later ones
 * reuse the static texture.
 */
#include "content/screens/icons/Icons.h"

#include "content/screens/icons/Drawings.h"

namespace content {
namespace {

constexpr int kColumns = 16;
constexpr int kCellPixels = 128;
/// Keeps an icon's neighbours out of its smaller mipmaps.
constexpr float kMarginPixels = 8;
constexpr float kIconPixels = kCellPixels - 2 * kMarginPixels;
constexpr IVec2 kAtlasSize{kColumns * kCellPixels, 8 * kCellPixels};
static_assert(kIconCount <= kColumns * (kAtlasSize.y / kCellPixels));

// Cells fill row by row. Index 21 is column 5 of row 1, so its corner is (5 * 128 + 8, 128 + 8) =
// (648, 136).
Vec2 CornerOf(Icon icon) {
    const int index = static_cast<int>(icon);
    return Vec2(index % kColumns, index / kColumns) * float{kCellPixels} + kMarginPixels;
}

Texture PaintAtlas() {
    Painter painter{kAtlasSize};
    for (const auto set :
         {ActionDrawings(), BelongingDrawings(), MenuDrawings(), ShapeDrawings()}) {
        for (const Drawing& drawing : set) {
            painter.Save().Translate(CornerOf(drawing.icon)).Scale(Vec2{kIconPixels / 100});
            drawing.paint(painter);
            painter.Restore();
        }
    }
    return painter.Pixels();
}

}  // namespace

Sprite IconSprite(Icon icon) {
    static const TexturePtr atlas = HandedToRenderer(PaintAtlas, Keeping::Packed);
    const Vec2 corner = CornerOf(icon);
    const bool isBox = icon == Icon::RoundedBox || icon == Icon::SoftBox;
    return {.texture = atlas,
            .uv = {corner / Vec2{kAtlasSize}, (corner + kIconPixels) / Vec2{kAtlasSize}},
            .border = isBox ? kBoxCornerPixels : 0};
}

}  // namespace content
