/*
 * Passes pointer and mouse events on to listeners.
 */
#include "platform/ui/PointerListener.h"

#include "platform/ui/tree/BoundKeys.h"

namespace platform {

void PointerListener::OnPointerUp(const PointerEvent& event, Lift lift) {
    onUp.Raise(event);
    // A listener of `onUp` may have switched this off, so `IsLive` is asked after it.
    if (lift == Lift::Inside && IsLive()) onClick.Raise(event);
}

void PointerListener::OnKeys(BoundKeys& keys) {
    if (followsMouse && keys.MouseMovement() != Vec2{0}) {
        onDrag.Raise({.position = Input::MousePosition(), .movement = keys.MouseMovement()});
    }
}

}  // namespace platform
