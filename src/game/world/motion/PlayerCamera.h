#pragma once

#include "game/Prelude.h"
#include "platform/core/LayerMask.h"

/// A plain orbit camera, turned by the axes "Camera X" and "Camera Y".
class PlayerCamera : public Component {
public:
    Ref<Object> target;
    float distance = 5;
    float degreesPerUnit = 5;
    float minPitch = -20;
    float maxPitch = 80;
    float smoothSeconds = 0.1f;
    /// What it pulls in against.
    LayerMask lineOfSightMask = MaskOf(layers::kDefault);

    void OnStart() override;
    void OnLateFrame() override;

private:
    struct SmoothAngle {
        float wanted = 0;
        float shown = 0;
        float velocity = 0;
    };

    SmoothAngle yaw;
    SmoothAngle pitch;
};
