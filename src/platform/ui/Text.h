#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

struct TextLayout;

/// Lines of UTF-8 in a rectangle: centred and wrapped at first. What does not fit overflows.
class Text final : public Graphic {
public:
    /// `size` is canvas units to the em.
    explicit Text(std::string text = {}, float size = 24, Color color = kWhite)
        : Graphic(color), text(std::move(text)), size(size) {}

    const std::string& GetText() const { return text; }
    Text& SetText(std::string value);
    Text& SetFontSize(float value);
    Text& SetBold(bool value = true);
    /// One of the `anchor` places.
    Text& SetAlignment(Vec2 place);
    Text& SetWrap(bool value);
    /// Lets the letters shrink, down to `smallestSize`, until the text fits.
    Text& SetShrinkToFit(float smallestSize = 10);
    Text& SetOutline(Color color, float width = 2);
    Text& SetShadow(Color color, Vec2 offset = {1, -2});

    /// The room that the lines take as they are shown.
    Vec2 MeasuredSize() const;

private:
    void Paint(UiPainter& painter, const Rect& rect) const override;
    const TextLayout& LayOut(Vec2 room) const;
    Text& Invalidate();
    void PaintLetters(UiPainter& painter, const Rect& rect, Vec2 offset, float growth,
                      Color color) const;

    std::string text;
    float size;
    float smallestSize = 0;  ///< 0: it never shrinks.
    bool bold = false;
    bool wrap = true;
    Vec2 alignment = anchor::kCentre;
    Color outlineColor = kClear;
    float outlineWidth = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0};

    mutable std::shared_ptr<const TextLayout> layout;
    mutable Vec2 layoutRoom{0};
};

}  // namespace platform
