#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/input/Key.h"
#include "platform/ui/Widget.h"

namespace platform {

/// How a button's state shows on its object and everything below it.
struct ButtonLook {
    Color normal = kWhite;
    Color hovered{0.92f, 0.96f, 1, 1};
    Color pressed{0.75f, 0.78f, 0.85f, 1};
    Color disabled{0.62f, 0.62f, 0.62f, 0.9f};
    float pressedScale = 0.94f;
};

/// What the two kinds of button share: being held down by a pointer or a key. A key that is
/// already down when the button starts to work holds it too, as a pedal needs.
class PushWidget : public Widget {
public:
    ButtonLook look;
    /// Any of these works it. Mouse buttons count only while the mouse is captured.
    std::vector<Key> keys;
    Event<> onPress;
    /// Follows every `onPress`, also when the button is hidden or covered while held.
    Event<> onRelease;
    /// In each frame that it is down, after all presses and releases. Where two buttons set one
    /// value, as for steering, this lets the one that is still held win over the one let go.
    Event<> onHold;

    bool IsDown() const { return down; }
    /// Lets go. A finger or key that is still on it has to press again.
    void Release();

protected:
    bool IsLatched() const { return latched; }
    void SetLatched(bool value) { latched = value; }
    /// Raises the event that is due, if any. `fresh` is false for a key that was already down.
    void Settle(bool fresh = true);
    void HoldByKey(bool fresh);

    void Describe(UiNode& node) override;
    void OnKeysReleased(const BoundKeys& bound) override;
    void OnLetGo() override;
    void OnInputDelivered() override;
    virtual void OnDownChanged(bool /*fresh*/) {}

private:
    bool down = false;
    bool latched = false;
    bool keyDown = false;
    bool awaitsKeyUp = false;
};

}  // namespace platform
