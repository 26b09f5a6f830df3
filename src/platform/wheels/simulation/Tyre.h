#pragma once

#include "platform/wheels/WheelCollider.h"

namespace platform {

/// The friction and spin of one wheel, for one step. It finds the impulse that would end its slip
/// and gives as much of that as its grip allows, so no curve, however steep, reverses a slip.
/// In each `Vec2`, x is to the wheel's right and y ahead.
class Tyre {
public:
    Tyre(WheelCollider& wheel, Body& body);

    /// Corrects its impulse on the body for what the other tyres have given since.
    void Solve();
    /// Leaves the new spin and slips in the wheel.
    void Finish() const;

private:
    /// Of the body over the ground, once the step has added gravity.
    Vec2 GroundSpeed() const;
    Vec2 SlipAt(Vec2 groundSpeed, float wheelSpin) const;
    Vec2 WithinGrip(Vec2 wanted) const;

    WheelCollider& wheel;
    Body& body;
    float inertia;
    /// In radians a second: after the motor alone, and after everything.
    float freeSpin;
    float spin;
    /// The most that the brake takes off the spin.
    float brakeSpin;
    Vec3 right{0};
    Vec3 ahead{0};
    Vec2 bodyMass{1};
    Vec2 mostImpulse{0};
    /// The sideways speed that a rolling tyre lets pass for each newton-second that it gives.
    float give = 0;
    Vec2 impulse{0};
};

}  // namespace platform
