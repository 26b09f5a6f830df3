#pragma once

#include <optional>

#include "platform/core/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/wheels/FrictionCurve.h"

namespace platform {

struct GroundHit {
    Vec3 point{0};
    Vec3 normal = kUp;
    float load = 0;          ///< In newtons.
    float forwardSlip = 0;   ///< Positive while the wheel turns further forwards than it travels.
    float sidewaysSlip = 0;  ///< Positive while it slides to its right.
};

/// A sprung wheel of the nearest body above it. It is a ray and has no volume. Its object marks
/// the hub at the top of its travel, and is never moved. A body that its wheels hold still falls
/// asleep, and motor torque wakes it.
class WheelCollider final : public Component {
public:
    float radius = 0.35f;
    float mass = 20;  ///< Makes the wheel slow to spin up; it adds no weight.
    float travel = 0.3f;
    float spring = 35000;  ///< Newtons per metre above full droop.
    float damper = 4500;   ///< Newtons per metre a second.
    /// The share of `brakeTorque` that reaches the wheel.
    float brakeGain = 1;
    /// Whatever its curves say, it grips no harder than this.
    static constexpr float kMostGrip = 2;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{
        .extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
    /// What it rolls on, all of which counts as standing still.
    LayerMask groundMask = MaskOf(0);

    float motorTorque = 0;  ///< In newton-metres, as is the brake's.
    float brakeTorque = 0;
    float steerAngle = 0;  ///< Degrees to the right.

    float Rpm() const { return spin * (60 / (2 * kPi)); }
    /// The speed of the tread, in metres a second.
    float TreadSpeed() const { return spin * radius; }
    bool IsGrounded() const { return hit.has_value(); }
    /// As of the last step.
    const std::optional<GroundHit>& Ground() const { return hit; }
    /// How far the hub hangs below the object.
    float Droop() const { return droop; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Tyre;
    friend class Undercarriage;

    std::optional<GroundHit> hit;
    float spin = 0;  ///< In radians a second.
    float droop = 0;
};

}  // namespace platform
