#pragma once

#include <string>

#include "platform/ui/PushWidget.h"

namespace platform {

/// A button that is read by name through `Controls`.
class ScreenButton final : public PushWidget {
public:
    explicit ScreenButton(std::string name) : name(std::move(name)) {}
    ScreenButton(std::string name, Key key) : name(std::move(name)) { keys = {key}; }

    /// One tap holds it and the next lets go. Its keys still hold it only while they are down.
    bool toggles = false;
    /// Gets the drags that start on the button, so that one thumb can fire and look.
    Ref<ScreenPad> dragPad;

    const std::string& Name() const { return name; }

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerMove(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event, Lift lift) override;
    void OnKeys(BoundKeys& bound) override;
    void OnDownChanged(bool fresh) override;

    std::string name;
};

}  // namespace platform
