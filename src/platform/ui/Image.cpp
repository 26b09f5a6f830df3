/*
 * Draws a sprite or plain colour in steps: `Fitted` picks the rectangle, the fill sets half-plane
 * cuts on the painter, and `PaintSprite` draws one quad, or nine when the sprite has a border. The
 * quads keep their full size under a fill; the cuts alone hide the rest, so the picture is
 * uncovered and not squeezed.
 */
#include "platform/ui/Image.h"

#include <array>

#include "platform/ui/draw/UiPainter.h"

namespace platform {

namespace {

Vec2 PixelSize(const Sprite& sprite) {
    // A mirrored sprite has a negative uv size, hence the absolute value.
    return Vec2{sprite.texture->size} * glm::abs(sprite.uv.Size());
}

/// What lies anticlockwise of a ray from `centre`, for half a turn.
HalfPlane LeftOf(Vec2 centre, float degrees) {
    return {centre, {-std::sin(Radians(degrees)), std::cos(Radians(degrees))}};
}

/// The four lines, each way, that cut `rect` into nine.
std::array<Vec2, 4> Slices(const Rect& rect, Vec2 border) {
    return {rect.min, rect.min + border, rect.max - border, rect.max};
}

Rect Cell(const std::array<Vec2, 4>& lines, int column, int row) {
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

Image& Image::SetSprite(Sprite value) {
    sprite = std::move(value);
    return *this;
}

Image& Image::SetBorderScale(float unitsPerPixel) {
    borderScale = unitsPerPixel;
    return *this;
}

Image& Image::SetKeepAspect(bool value) {
    keepAspect = value;
    return *this;
}

Image& Image::SetFill(Fill way, float startDegrees) {
    fill = way;
    fillStartDegrees = startDegrees;
    return *this;
}

Image& Image::SetFillAmount(float amount) {
    // The comparison also turns NaN into 0.
    fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
    return *this;
}

void Image::Paint(UiPainter& painter, const Rect& whole) const {
    if (fill != Fill::Whole && fillAmount == 0) return;
    const Rect rect = Fitted(whole);
    // Both axes are computed, but each cut's normal uses one: at 0.25 of a width of 200,
    // `FromLeft` cuts 50 from the left edge.
    const Vec2 filled = rect.Size() * fillAmount;
    switch (fillAmount == 1 ? Fill::Whole : fill) {
        case Fill::Whole: break;
        case Fill::FromLeft: painter.SetCuts({{rect.min + filled, {-1, 0}}}); break;
        case Fill::FromRight: painter.SetCuts({{rect.max - filled, {1, 0}}}); break;
        case Fill::FromBottom: painter.SetCuts({{rect.min + filled, {0, -1}}}); break;
        case Fill::FromTop: painter.SetCuts({{rect.max - filled, {0, 1}}}); break;
        case Fill::Clockwise:
        case Fill::Anticlockwise: PaintSector(painter, rect); return;
    }
    PaintSprite(painter, rect);
}

Rect Image::Fitted(const Rect& rect) const {
    if (!keepAspect || !sprite) return rect;
    const Vec2 ratio = rect.Size() / PixelSize(sprite);
    // A sprite of 100 by 50 in 300 by 300 has ratios 3 and 6, and is drawn 300 by 150.
    const Vec2 half = PixelSize(sprite) * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

void Image::PaintSector(UiPainter& painter, const Rect& rect) const {
    const float sweep = 360 * fillAmount;
    const float start = fill == Fill::Clockwise ? fillStartDegrees - sweep : fillStartDegrees;
    // Two cuts can only bound a sector of up to half a turn.
    const int pieces = sweep > 180 ? 2 : 1;
    for (int i = 0; i < pieces; ++i) {
        const float from = start + sweep * i / pieces;
        const float to = start + sweep * (i + 1) / pieces;
        // Clockwise from 90 at 0.75, the pieces run from -180 to -45 and from -45 to 90. The added
        // half turn makes the second cut keep what lies clockwise of `to`.
        painter.SetCuts({LeftOf(rect.Centre(), from), LeftOf(rect.Centre(), to + 180)});
        PaintSprite(painter, rect);
    }
}

void Image::PaintSprite(UiPainter& painter, const Rect& rect) const {
    if (!sprite || sprite.border <= 0) {
        painter.Quad(rect, sprite.texture, sprite.uv, GetColor());
        return;
    }
    const Vec2 half = rect.Size() * 0.5f;
    // Capped at half the rectangle so that opposite corners do not overlap: a border of 20 in a
    // height of 30 shrinks to 15.
    const float border = std::min({sprite.border * borderScale, half.x, half.y});
    if (border <= 0) return;
    const auto lines = Slices(rect, Vec2{border});
    // The texture lines use the uncapped border, so a capped corner is shrunk whole.
    const auto uvLines = Slices(sprite.uv, sprite.uv.Size() * sprite.border / PixelSize(sprite));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.Quad(Cell(lines, column, row), sprite.texture, Cell(uvLines, column, row),
                         GetColor());
        }
    }
}

}  // namespace platform
