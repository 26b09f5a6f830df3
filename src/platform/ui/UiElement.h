#pragma once

#include "platform/ui/UiRect.h"

namespace platform {

struct UiNode;

/// A component that takes part in a canvas. An override of its hooks must call them.
class UiElement : public Component {
public:
    /// The rectangle of its object.
    UiRect& Area() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiTree;

    /// Enters itself in the record of its object. Much of that is inherited by the objects below.
    virtual void Describe(UiNode& node) = 0;

    mutable Ref<UiRect> area;
};

}  // namespace platform
