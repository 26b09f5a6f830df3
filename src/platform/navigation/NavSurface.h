#pragma once

#include "platform/navigation/NavArea.h"
#include "platform/scene/Component.h"

namespace platform {

/// Gives the colliders on and below its object their area. Without one they are pavement.
class NavSurface final : public Component {
public:
    explicit NavSurface(NavArea area) : area(area) {}

    NavArea area;
};

}  // namespace platform
