#pragma once

#include "platform/ui/UiElement.h"

namespace platform {

/// Fades or disables its object and everything below it. At alpha 0 no control in it works.
class UiGroup final : public UiElement {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When it does not, taps go through to what lies under the group.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

private:
    void Describe(UiNode& node) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

}  // namespace platform
