#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace platform {

/// An area whose drags, in canvas units, feed two axes of `Controls`.
class ScreenPad final : public Widget {
public:
    ScreenPad(std::string xAxis, std::string yAxis)
        : xAxis(std::move(xAxis)), yAxis(std::move(yAxis)) {}

    /// Multiplies all that it reports.
    float sensitivity = 1;
    /// Multiplies a finger's drags once more: a thumb has less room than a mouse.
    float fingerGain = 1;
    /// While it works the mouse is captured, and each pixel of its movement is a unit of drag.
    bool followsMouse = false;

    /// Adds a finger's drag, in canvas units, that was made elsewhere.
    void Feed(Vec2 drag);

private:
    void Report(Vec2 drag) const;
    void OnPointerMove(const PointerEvent& event) override;
    void OnKeys(BoundKeys& keys) override;
    bool CapturesMouse() const override { return followsMouse; }

    std::string xAxis;
    std::string yAxis;
};

}  // namespace platform
