#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A plain camera that trails a boat.
class CameraMove : public Component {
public:
    Ref<Object> boat;
    Vec3 offset;
    float dist = 6;

    void OnLateFrame() override;
};

}  // namespace Corvane
