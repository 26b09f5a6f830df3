#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Widget.h"

namespace platform {

/// Tells what a pointer does on its rectangle, and shows nothing of it.
class PointerListener final : public Widget {
public:
    Event<const PointerEvent&> onDown;
    Event<const PointerEvent&> onDrag;
    /// Also when the pointer is taken away, and then its positions mean nothing.
    Event<const PointerEvent&> onUp;
    Event<const PointerEvent&> onClick;
    /// Captures the mouse as a look pad does; its movement then comes as `onDrag`.
    bool followsMouse = false;

private:
    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerMove(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnPointerUp(const PointerEvent& event, Lift lift) override;
    bool UsesDrags() const override { return onDrag.ListenerCount() > 0; }
    void OnKeys(BoundKeys& keys) override;
    bool CapturesMouse() const override { return followsMouse; }
};

}  // namespace platform
