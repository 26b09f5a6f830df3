#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "platform/input/Key.h"
#include "platform/ui/Widget.h"

namespace platform {

/// A thumb stick that feeds two axes of `Controls`. Its rectangle is where a thumb may land.
class ScreenStick final : public Widget {
public:
    struct Keys {
        Key up = Key::W;
        Key left = Key::A;
        Key down = Key::S;
        Key right = Key::D;
    };

    explicit ScreenStick(std::string xAxis = "Horizontal", std::string yAxis = "Vertical")
        : xAxis(std::move(xAxis)), yAxis(std::move(yAxis)) {}

    /// The ring, a child of the stick, and the knob, which rests centred in it as its child.
    Ref<UiRect> base;
    Ref<UiRect> knob;
    /// Canvas units from the centre to full tilt.
    float range = 70;
    /// The base jumps to where the thumb lands.
    bool floating = true;
    /// Each key tilts its axis fully.
    std::optional<Keys> keys;
    Event<> onPress;
    Event<> onRelease;

    Vec2 Value() const { return HasPointer() ? thumbTilt : keyTilt; }
    /// Drops the thumb and returns to rest, without `onRelease`.
    void Release();

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, Lift lift) override;
    void OnKeys(BoundKeys& bound) override;
    void OnLetGo() override;
    void Report();

    std::string xAxis;
    std::string yAxis;
    Vec2 centre{0};
    Vec2 baseShift{0};
    Vec2 thumbTilt{0};
    Vec2 keyTilt{0};
};

}  // namespace platform
