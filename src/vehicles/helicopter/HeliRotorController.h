#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// Spins a rotor about one of its axes.
class HeliRotorController : public Component {
public:
    enum class Axis { X, Y, Z };

    static constexpr float kTopSpeed = 700;

    Axis RotateAxis = Axis::X;

    /// In degrees a second, from 0 to `kTopSpeed`.
    float RotarSpeed() const { return rotarSpeed; }
    void SetRotarSpeed(float value) { rotarSpeed = Clamp(value, 0, kTopSpeed); }

    void OnStart() override;
    void OnFrame() override;

private:
    float rotarSpeed = 0;
    float rotateDegree = 0;
    Vec3 OriginalRotate{0};
};

}  // namespace Corvane
