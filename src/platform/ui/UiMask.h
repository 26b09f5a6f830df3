#pragma once

#include "platform/ui/UiElement.h"

namespace platform {

/// Confines its object and everything below it, to the eye and to taps, to its rectangle.
class UiMask final : public UiElement {
public:
    /// The corner radius that makes a circle of a square.
    static constexpr float kRound = 1e6f;

    explicit UiMask(float cornerRadius = 0) : cornerRadius(cornerRadius) {}

private:
    void Describe(UiNode& node) override;

    float cornerRadius;
};

}  // namespace platform
