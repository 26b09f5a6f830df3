#pragma once

#include "game/Prelude.h"

/// Keeps its object looking at a sibling.
class RearLookAt : public Component {
public:
    Ref<Object> target;
    Vec3 position{0};  ///< From the target to the point looked at.

    void OnFrame() override {
        const Vec3 view = target->LocalPosition() - Owner().LocalPosition() + position;
        Owner().SetLocalRotation(LookRotation(view));
    }
};
