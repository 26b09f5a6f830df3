#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// How the `CarCamera` frames the car that carries this, while it is enabled.
class CarCameraSettings final : public Component {
public:
    struct Framing {
        float distance = 6;   ///< From the point that is looked at.
        float height = 1.7f;  ///< Of that point, above the car's origin.
        float pitch = 11;     ///< Degrees down.
    };

    Framing framing;
};

}  // namespace platform
