/*
 * Finds the friction of one wheel by impulses that are corrected in rounds. The constructor works
 * motor and brake into the spin and, if the wheel carries load, prepares its axes, the masses felt
 * along them and the limit of its grip. Solve may then run repeatedly, in turn with the body's
 * other tyres, before Finish stores the results. Without load mostImpulse stays zero, and Solve
 * does nothing.
 */
#include "platform/wheels/simulation/Tyre.h"

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// Slip is measured against at least this rolling speed, in m/s.
constexpr float kCrawlSpeed = 2;
constexpr float kLeastInertia = 0.01f;
// Keeps the divisors in WithinGrip and in the sum for give above zero when a curve is flat at
// zero.
constexpr float kLeastGrip = 1e-3f;
constexpr float kMostRadiansPerSecond = 600;

/// A tyre that has not yet slid as far as its extremum can give that much.
float GripAt(const FrictionCurve& curve, float slip) {
    const float grip = curve.Evaluate(std::max(std::abs(slip), curve.extremumSlip));
    return Clamp(grip, kLeastGrip, WheelCollider::kMostGrip);
}

}  // namespace

// The inertia is that of a solid disc: 20 kg at 0.35 m give 1.225. It is declared ahead of
// freeSpin and brakeSpin, which divide by it.
Tyre::Tyre(WheelCollider& wheel, Body& body)
    : wheel(wheel),
      body(body),
      inertia(std::max(wheel.mass * wheel.radius * wheel.radius / 2, kLeastInertia)),
      freeSpin(wheel.spin + wheel.motorTorque * Clock::kStepSeconds / inertia),
      brakeSpin(wheel.brakeTorque * wheel.brakeGain * Clock::kStepSeconds / inertia) {
    spin = MoveTowards(freeSpin, 0, brakeSpin);
    if (!wheel.hit || wheel.hit->load <= 0) return;

    const GroundHit& hit = *wheel.hit;
    const float steer = Radians(wheel.steerAngle);
    const Vec3 axle = wheel.Owner().ToWorldDirection({std::cos(steer), 0, -std::sin(steer)});
    ahead = Normalize(Cross(axle, hit.normal));
    right = Cross(hit.normal, ahead);
    bodyMass = {body.MassAt(hit.point, right), body.MassAt(hit.point, ahead)};

    const Vec2 speed = GroundSpeed();
    const Vec2 slip = SlipAt(speed, wheel.spin);
    const FrictionCurve& sideways = wheel.sidewaysFriction;
    const float pressure = hit.load * Clock::kStepSeconds;
    mostImpulse = Vec2{GripAt(sideways, slip.x), GripAt(wheel.forwardFriction, slip.y)} * pressure;
    const float peak = std::max(sideways.extremumValue * sideways.stiffness, kLeastGrip);
    // At 10 m/s with an extremum at 0.2, the tyre slides sideways at 2 m/s by the time it gives
    // its peak impulse. At rest this is 0, and the tyre holds without creeping.
    give = sideways.extremumSlip * std::abs(speed.y) / (peak * pressure);
}

void Tyre::Solve() {
    if (mostImpulse == Vec2{0}) return;
    // Takes out what this tyre has given so far, so each round works out the whole impulse afresh.
    const Vec2 unheld = GroundSpeed() - impulse / bodyMass;
    const float spinPerImpulse = wheel.radius / inertia;

    // Can the brake hold the wheel still against the ground's pull?
    Vec2 next = WithinGrip(-unheld * bodyMass);
    const float pulledSpin = freeSpin - next.y * spinPerImpulse;
    if (brakeSpin > 0 && std::abs(pulledSpin) <= brakeSpin) {
        spin = 0;
    } else {
        const float braked = freeSpin - std::copysign(brakeSpin, pulledSpin);
        const float slide = braked * wheel.radius - unheld.y;
        // An impulse speeds up the body and slows the tread, so both effects share the divisor.
        // With a body mass of 400 and the wheel above, that is 0.0025 + 0.1.
        next = WithinGrip({-unheld.x / (1 / bodyMass.x + give),
                           slide / (1 / bodyMass.y + wheel.radius * spinPerImpulse)});
        spin = MoveTowards(freeSpin - next.y * spinPerImpulse, 0, brakeSpin);
    }

    // The body already has the former impulse, so it gets just the difference.
    const Vec2 change = next - std::exchange(impulse, next);
    body.AddForceAt(right * change.x + ahead * change.y, wheel.hit->point, ForceMode::Impulse);
}

void Tyre::Finish() const {
    wheel.spin = Clamp(spin, -kMostRadiansPerSecond, kMostRadiansPerSecond);
    if (mostImpulse == Vec2{0}) return;
    const Vec2 slip = SlipAt(GroundSpeed(), wheel.spin);
    wheel.hit->sidewaysSlip = slip.x;
    wheel.hit->forwardSlip = slip.y;
}

Vec2 Tyre::GroundSpeed() const {
    Vec3 velocity = body.VelocityAt(wheel.hit->point);
    if (body.UsesGravity()) velocity += Physics::kGravity * Clock::kStepSeconds;
    return {Dot(velocity, right), Dot(velocity, ahead)};
}

Vec2 Tyre::SlipAt(Vec2 groundSpeed, float wheelSpin) const {
    const Vec2 slide{groundSpeed.x, wheelSpin * wheel.radius - groundSpeed.y};
    // The floor stops slip from growing without bound near standstill: a slide of 1 m/s at 0.5 m/s
    // counts as 0.5, not 2.
    return slide / std::max(std::abs(groundSpeed.y), kCrawlSpeed);
}

Vec2 Tyre::WithinGrip(Vec2 wanted) const {
    // The limits form an ellipse, and a wish outside it shrinks along its own direction. A tyre
    // that spends its grip on drive thus has less left for cornering.
    return wanted / std::max(Length(wanted / mostImpulse), 1.0f);
}

}  // namespace platform
