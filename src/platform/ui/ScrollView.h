#pragma once

#include "platform/ui/Widget.h"

namespace platform {

/// Slides its content, which lies somewhere below it, by drag and wheel, lets it coast on real
/// time, and keeps it over its own rectangle. A UiMask beside it hides what sticks out. A derived
/// class is free to use `OnCreate` and `OnFrame`.
class ScrollView : public Widget {
public:
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// Canvas units for a notch of the wheel; 0 leaves the wheel alone.
    float wheelStep = 70;

    Ref<UiRect> Content() const { return content; }
    void SetContent(Ref<UiRect> value);
    void StopMoving() { velocity = {}; }

    void OnLateFrame() override;
    void OnDisable() override;

protected:
    /// Every move by drag, wheel or coasting comes through here, as an anchored position.
    virtual void SetContentPosition(Vec2 position);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    bool OnWheel(float notches) override;
    /// Returns how far the content really went.
    Vec2 Slide(Vec2 offset);
    /// The nearest thing to `offset` that leaves no gap between content and view.
    Vec2 Confined(Vec2 offset) const;

    Ref<UiRect> content;
    Vec2 velocity{0};
    Vec2 draggedThisFrame{0};
};

}  // namespace platform
