/*
 * Lays out text on demand, keeps the result, and paints it glyph by glyph from an atlas. Setters
 * that affect the layout drop it through Invalidate; alignment and colours are read only while
 * painting, so their setters leave it. Painting and measuring share LayOut, so both see the same
 * shrunken size.
 */
#include "platform/ui/Text.h"

#include <limits>

#include "platform/scene/World.h"
#include "platform/ui/draw/GlyphAtlas.h"
#include "platform/ui/draw/TextLayout.h"
#include "platform/ui/draw/UiPainter.h"

namespace platform {

namespace {

/// Canvas units that rounding may take from a rectangle which was sized to its text.
constexpr float kFitSlack = 0.01f;

bool Fits(const TextLayout& layout, Vec2 room) {
    return !layout.splitsWord && layout.Size().x <= room.x && layout.Size().y <= room.y;
}

}  // namespace

Text& Text::SetText(std::string value) {
    if (value == text) return *this;
    text = std::move(value);
    return Invalidate();
}

Text& Text::SetFontSize(float value) {
    size = value;
    return Invalidate();
}

Text& Text::SetBold(bool value) {
    bold = value;
    return Invalidate();
}

Text& Text::SetAlignment(Vec2 place) {
    alignment = place;
    return *this;
}

Text& Text::SetWrap(bool value) {
    wrap = value;
    return Invalidate();
}

Text& Text::SetShrinkToFit(float smallest) {
    smallestSize = smallest;
    return Invalidate();
}

Text& Text::SetOutline(Color color, float width) {
    outlineColor = color;
    outlineWidth = width;
    return *this;
}

Text& Text::SetShadow(Color color, Vec2 offset) {
    shadowColor = color;
    shadowOffset = offset;
    return *this;
}

Vec2 Text::MeasuredSize() const {
    return LayOut(Area().Size()).Size();
}

Text& Text::Invalidate() {
    layout = nullptr;
    return *this;
}

const TextLayout& Text::LayOut(Vec2 room) const {
    // The slack is added before the comparison because layoutRoom is stored with it too.
    room += kFitSlack;
    if (layout && room == layoutRoom) return *layout;
    const float width = wrap ? room.x : std::numeric_limits<float>::infinity();
    TextLayout lines = TextLayout::Of(text, size, bold, width);
    // Shrinks a unit at a time and lays out afresh each time, since wrapping may change. From 11.5
    // with a smallest size of 11, the next try is 11, not 10.5, and the loop ends there even if
    // the text still overflows.
    while (smallestSize > 0 && lines.fontSize > smallestSize && !Fits(lines, room)) {
        lines = TextLayout::Of(text, std::max(lines.fontSize - 1, smallestSize), bold, width);
    }
    layout = std::make_shared<const TextLayout>(std::move(lines));
    layoutRoom = room;
    return *layout;
}

void Text::Paint(UiPainter& painter, const Rect& rect) const {
    // White leaves the shadow and outline their own hues, so they take only the text's
    // transparency.
    const Color fade = kWhite.WithAlpha(GetColor().a);
    PaintLetters(painter, rect, shadowOffset, outlineWidth, shadowColor * fade);
    PaintLetters(painter, rect, {}, outlineWidth, outlineColor * fade);
    PaintLetters(painter, rect, {}, 0, GetColor());
}

void Text::PaintLetters(UiPainter& painter, const Rect& rect, Vec2 offset, float growth,
                        Color color) const {
    if (color.a <= 0 || text.empty()) return;
    const TextLayout& block = LayOut(rect.Size());
    auto& font = World::Use<Font>();
    auto& atlas = World::Use<GlyphAtlas>();
    const float scale = painter.PixelsPerUnit();
    // Glyphs are requested at their size in pixels, at least 1. The outline is counted in quarter
    // pixels: a width of 2 at scale 1.5 asks for 12.
    GlyphStyle style{.emPixels = std::max(1, RoundToInt(block.fontSize * scale)),
                     .bold = bold,
                     .outlineQuarters = RoundToInt(growth * scale * 4)};
    // A whole number of pixels keeps the shifted glyphs as aligned as the others.
    const Vec2 shift = glm::round(offset * scale) / scale;

    // With y up, a block 40 high in a rectangle of 100 starts 30 below the top when centred. A
    // block that is too tall gives a negative remainder and sticks out at both ends.
    const float top = rect.max.y - (rect.Size().y - block.Size().y) * (1 - alignment.y);
    Vec2 pen{0, top - block.Ascent()};
    for (const TextLayout::Line& line : block.lines) {
        pen.x = rect.min.x + (rect.Size().x - line.width) * alignment.x;
        for (const char32_t character : line.characters) {
            style.character = character;
            const GlyphAtlas::Glyph glyph = atlas.Find(style);
            // Only the drawn origin is snapped; the pen keeps its fractions, so rounding does not
            // add up along a line.
            const Vec2 origin = painter.Snap(pen) + shift;
            painter.Quad({origin + glyph.box.min / scale, origin + glyph.box.max / scale},
                         atlas.Page(), glyph.uv, color);
            pen.x += font.Advance(character, bold) * block.fontSize;
        }
        pen.y -= block.LineHeight();
    }
}

}  // namespace platform
