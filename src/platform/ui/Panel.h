#pragma once

#include "platform/ui/UiElement.h"

namespace platform {

/// Marks an open panel. While it is live, every control that is drawn before it is covered: it
/// lets go, and neither taps nor keys reach it. Covering the look pad frees the mouse.
class Panel final : public UiElement {
private:
    void Describe(UiNode& node) override;
};

}  // namespace platform
