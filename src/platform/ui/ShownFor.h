#pragma once

#include "platform/input/Input.h"
#include "platform/ui/UiElement.h"

namespace platform {

/// Shows its object and everything below it for one way of playing only. Otherwise they are not
/// drawn and take no taps, but stay active and obey their keys.
class ShownFor final : public UiElement {
public:
    explicit ShownFor(InputMode mode) : mode(mode) {}

private:
    void Describe(UiNode& node) override;

    InputMode mode;
};

}  // namespace platform
