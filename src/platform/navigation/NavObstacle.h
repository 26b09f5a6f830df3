#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// An upright cylinder on its object's position that agents steer round while it is live.
class NavObstacle final : public Component {
public:
    float radius = 0.5f;
    float height = 2;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
