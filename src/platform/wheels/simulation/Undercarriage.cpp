#include "platform/wheels/simulation/Undercarriage.h"

#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/physics/simulation/Rigid.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

constexpr int kSolverRounds = 4;
/// The cosine of the steepest ground, seen from the vehicle, that a wheel stands on.
constexpr float kLeastUprightness = 0.5f;
/// The share of its depth by which a wheel pressed past its travel is pushed out in a step.
constexpr float kStopRecovery = 0.15f;

constexpr float kStillMetresPerSecond = 0.02f;
constexpr float kStillRadiansPerSecond = 0.02f;
constexpr int kStepsToSleep = 30;

}  // namespace

void Undercarriage::Mount(WheelCollider& wheel) {
    wheels.emplace_back(wheel);
    body->WakeUp();
}

void Undercarriage::Unmount(WheelCollider& wheel) {
    if (std::erase(wheels, &wheel) > 0 && body) body->WakeUp();
}

void Undercarriage::Step() {
    if (!body || !body->IsLive() || body->IsKinematic()) return;
    if (IsDriven()) {
        stillSteps = 0;
    } else if (body->IsSleeping()) {
        return;
    } else if (HasSettled()) {
        for (const Ref<WheelCollider>& wheel : wheels) wheel->spin = 0;
        return Rigid::Of(body)->Sleep();
    }

    lifts.clear();
    for (const Ref<WheelCollider>& wheel : wheels) lifts.push_back(Suspend(*wheel));
    tyres.clear();
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        WheelCollider& wheel = *wheels[i];
        if (wheel.hit) body->AddForceAt(lifts[i], wheel.hit->point, ForceMode::Impulse);
        tyres.emplace_back(wheel, *body);
    }
    for (int round = 0; round < kSolverRounds; ++round) {
        for (Tyre& tyre : tyres) tyre.Solve();
    }
    for (const Tyre& tyre : tyres) tyre.Finish();
}

Vec3 Undercarriage::Suspend(WheelCollider& wheel) const {
    // The ray starts at the top of the tyre, so that it still finds ground that has risen past the
    // hub in a hard landing.
    const Vec3 up = wheel.Owner().Up();
    const Vec3 top = wheel.Owner().Position() + up * wheel.radius;
    const auto ground =
        Physics::Raycast(top, -up, 2 * wheel.radius + wheel.travel, wheel.groundMask);
    if (!ground || ground->body == body || Dot(ground->normal, up) < kLeastUprightness) {
        wheel.hit.reset();
        wheel.droop = wheel.travel;
        return Vec3{0};
    }

    const float droop = ground->distance - 2 * wheel.radius;
    wheel.droop = std::max(droop, 0.0f);
    // Damping the body's motion, and not the spring's, takes the jolt out of a kerb.
    const float sinking = -Dot(body->VelocityAt(ground->point), ground->normal);
    // No spring or damper may do more in one step than stop its share of the body.
    const float share = std::min(body->MassAt(ground->point, ground->normal),
                                 body->Mass() / static_cast<float>(wheels.size()));
    const float spring =
        std::min(wheel.spring, share / (2 * Clock::kStepSeconds * Clock::kStepSeconds));
    const float damper = std::min(wheel.damper, share / (2 * Clock::kStepSeconds));
    float load = spring * (wheel.travel - wheel.droop) + damper * sinking;
    if (droop < 0)
        load += std::max(sinking - droop * kStopRecovery / Clock::kStepSeconds, 0.0f) * share /
                Clock::kStepSeconds / 2;
    load = std::max(load, 0.0f);

    wheel.hit = GroundHit{.point = ground->point, .normal = ground->normal, .load = load};
    return ground->normal * (load * Clock::kStepSeconds);
}

bool Undercarriage::IsDriven() const {
    return std::ranges::any_of(wheels, [](const auto& wheel) { return wheel->motorTorque != 0; });
}

bool Undercarriage::HasSettled() {
    const bool still = Length(body->Velocity()) < kStillMetresPerSecond &&
                       Length(body->AngularVelocity()) < kStillRadiansPerSecond;
    stillSteps = still ? stillSteps + 1 : 0;
    if (stillSteps < kStepsToSleep) return false;
    stillSteps = 0;
    return true;
}

}  // namespace platform
