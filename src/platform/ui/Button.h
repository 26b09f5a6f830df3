#pragma once

#include "platform/ui/PushWidget.h"

namespace platform {

/// Clicks when a pointer is lifted over it, or as one of its keys goes down. Of the buttons that
/// share a key, only the topmost one that works gets it.
class Button final : public PushWidget {
public:
    Button() = default;
    explicit Button(Key key) { keys = {key}; }

    Event<> onClick;

    /// Clicks it, if it is live and interactable.
    void Press();

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, Lift lift) override;
    bool UsesDrags() const override { return false; }
    void OnKeys(BoundKeys& bound) override;
};

}  // namespace platform
