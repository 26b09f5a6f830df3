/*
 * Folds pointer, key and latch into one `down` state. `Settle` compares them with the last state
 * and raises an event only on a change, so a key pressed under a finger gives no second `onPress`.
 */
#include "platform/ui/PushWidget.h"

#include "platform/ui/tree/BoundKeys.h"
#include "platform/ui/tree/UiTree.h"

namespace platform {

void PushWidget::Release() {
    // Noted before `keyDown` is cleared; `HoldByKey` then ignores the key until it has been up.
    awaitsKeyUp |= keyDown;
    keyDown = latched = false;
    ForgetPointer();
    Settle();
}

void PushWidget::Settle(bool fresh) {
    const bool held = HasPointer() || keyDown || latched;
    if (held == down) return;
    // Set before the events, so that listeners see the new state.
    down = held;
    OnDownChanged(fresh);
    (down ? onPress : onRelease).Raise();
}

void PushWidget::HoldByKey(bool fresh) {
    if (awaitsKeyUp) return;
    keyDown = true;
    Settle(fresh);
}

void PushWidget::Describe(UiNode& node) {
    Widget::Describe(node);
    Color tint = IsHovered() ? look.hovered : look.normal;
    if (!IsInteractable() || !node.state.interactable) {
        tint = look.disabled;
    } else if (down) {
        tint = look.pressed;
        node.state.drawn =
            node.state.drawn * Affine::Scaling(look.pressedScale, node.rect.Centre());
    }
    node.state.tint = node.state.tint * tint;
}

void PushWidget::OnKeysReleased(const BoundKeys& bound) {
    // A key that is pressed again has been up, if only between two frames.
    const auto staysDown = [&](Key key) { return bound.Held(key) && !bound.Pressed(key); };
    // With two keys held, letting go of one changes nothing.
    if (std::ranges::any_of(keys, staysDown)) return;
    keyDown = awaitsKeyUp = false;
    Settle();
}

void PushWidget::OnInputDelivered() {
    if (down) onHold.Raise();
}

void PushWidget::OnLetGo() {
    keyDown = latched = false;
    Settle();
}

}  // namespace platform
