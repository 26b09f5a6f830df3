/*
 * Steps the scale up or down, and turns only once x has passed a limit, so it may overshoot by a
 * step.
 */
#include "game/effects/Pulse.h"

namespace {

constexpr float kLongestStepSeconds = 0.017f;
constexpr float kLargestScale = 1.15f;

}  // namespace

float Pulse::StepSeconds() {
    return std::min(Clock::RealDelta(), kLongestStepSeconds);
}

void Pulse::Step(Object& object, float speed) {
    const Vec3 scale = object.LocalScale();
    if (scale.x < 1) down = false;
    if (scale.x > kLargestScale) down = true;
    object.SetLocalScale(scale + Vec3{StepSeconds() * (down ? -speed : speed)});
}
