#pragma once

#include "platform/ui/UiElement.h"

namespace platform {

class BoundKeys;

/// A finger, or the free mouse with its left button down. All in screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 movement{0};  ///< Since the last event.
    Vec2 pressPosition{0};
};

/// A control: it takes the pointers that come down in its rectangle, one at a time, and may obey
/// keys. It works while it is live, interactable, not faded out and not covered by a Panel, and
/// lets go as soon as that ends. The widgets of one object all hear the same pointer.
class Widget : public UiElement {
public:
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnDisable() override;

protected:
    /// How a pointer's hold ends: lifted over the widget, lifted elsewhere, or taken away.
    enum class Lift { Inside, Outside, Cancelled };

    bool HasPointer() const { return hold != 0; }
    bool IsHovered() const { return hovered; }
    /// Hears no more of the pointer that holds it, not even `OnPointerUp`.
    void ForgetPointer() { hold = 0; }

    void Describe(UiNode& node) override;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerMove(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/, Lift /*lift*/) {}
    /// A drag on a widget that does not use drags goes to the nearest one above it that does.
    virtual bool UsesDrags() const { return true; }
    /// Returns whether it had a use for the wheel; if not, the widgets above it are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }
    /// Each frame while it works, for all widgets before any `OnKeys`.
    virtual void OnKeysReleased(const BoundKeys& /*keys*/) {}
    /// Each frame while it works, the topmost widget first.
    virtual void OnKeys(BoundKeys& /*keys*/) {}
    /// Each frame while it works, after all keys and pointers.
    virtual void OnInputDelivered() {}
    /// It does not work just now, or the focus is gone. Its pointer has been cancelled.
    virtual void OnLetGo() {}
    virtual bool CapturesMouse() const { return false; }

private:
    friend class Canvas;
    friend class PointerRouter;
    friend class UiSystem;

    void EndHold(const PointerEvent& event, Lift lift);
    void LetGo();

    bool interactable = true;
    bool hovered = false;
    /// The number of the press that holds it, or 0.
    int hold = 0;
};

}  // namespace platform
