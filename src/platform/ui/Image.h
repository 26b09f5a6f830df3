#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A sprite, or without one a plain colour, over its rectangle. The border of a sprite keeps its
/// size, a unit to a pixel unless `SetBorderScale` says otherwise.
class Image final : public Graphic {
public:
    enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

    explicit Image(Color color = kWhite) : Graphic(color) {}
    explicit Image(Sprite sprite, Color color = kWhite)
        : Graphic(color), sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return sprite; }
    Image& SetSprite(Sprite value);
    Image& SetBorderScale(float unitsPerPixel);
    /// Centres the sprite, as large as fits without stretching it.
    Image& SetKeepAspect(bool value = true);
    /// How `FillAmount` uncovers it. The round ways start at an angle from +x towards +y.
    Image& SetFill(Fill way, float startDegrees = 90);
    float FillAmount() const { return fillAmount; }
    /// Clamped to [0, 1].
    Image& SetFillAmount(float amount);

private:
    void Paint(UiPainter& painter, const Rect& whole) const override;
    Rect Fitted(const Rect& rect) const;
    void PaintSector(UiPainter& painter, const Rect& rect) const;
    void PaintSprite(UiPainter& painter, const Rect& rect) const;

    Sprite sprite;
    float borderScale = 1;
    bool keepAspect = false;
    Fill fill = Fill::Whole;
    float fillStartDegrees = 90;
    float fillAmount = 1;
};

}  // namespace platform
