/*
 * Clicks on lift or key press, after `Settle` or `HoldByKey` has updated the held state, so that
 * press and release listeners run before those of `onClick`.
 */
#include "platform/ui/Button.h"

#include "platform/ui/tree/BoundKeys.h"

namespace platform {

void Button::Press() {
    if (IsLive() && IsInteractable()) onClick.Raise();
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    Settle();
}

void Button::OnPointerUp(const PointerEvent& /*event*/, Lift lift) {
    Settle();
    if (lift == Lift::Inside) Press();
}

void Button::OnKeys(BoundKeys& bound) {
    bool held = false;
    bool pressed = false;
    for (const Key key : keys) {
        // `Claim` comes second so that a key not held is never claimed.
        if (!bound.Held(key) || !bound.Claim(key)) continue;
        held = true;
        pressed |= bound.Pressed(key);
    }
    if (held) HoldByKey(pressed);
    if (pressed) Press();
}

}  // namespace platform
