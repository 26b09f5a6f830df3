#pragma once

#include "platform/core/Color.h"
#include "platform/ui/UiElement.h"

namespace platform {

class UiPainter;

/// What an interface object shows. An object has one at most.
class Graphic : public UiElement {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Moves a second alpha, which multiplies the colour's, to `alpha` over real time.
    void FadeTo(float alpha, float seconds);
    float FadeAlpha() const;

    /// Whether it keeps taps from what lies under it. It does not at first; controls and panels
    /// always do.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

protected:
    explicit Graphic(Color color) : color(color) {}

private:
    friend class UiPainter;

    struct Fade {
        float from = 1;
        float to = 1;
        float startSeconds = 0;
        float seconds = 0;
    };

    void Describe(UiNode& node) override;
    virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;

    Color color;
    Fade fade;
    bool blocksPointer = false;
};

}  // namespace platform
