#include "platform/wheels/Gearbox.h"

#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace platform {
namespace {

constexpr float kChangeSeconds = 0.18f;
/// It changes down only this far into the gear below, so that it never hunts between two.
constexpr float kChangeDownRevs = 0.75f;

}  // namespace

void Gearbox::Step(float speedShare, int gears) {
    changeSeconds = MoveTowards(changeSeconds, 0, Clock::kStepSeconds);
    const auto revsIn = [&](int number) { return speedShare * gears / number; };
    if (gear < gears && revsIn(gear) > 1) {
        ++gear;
        changeSeconds = kChangeSeconds;
    } else if (gear > 1 && revsIn(gear - 1) < kChangeDownRevs) {
        --gear;
    }
    revs = Clamp01(revsIn(gear));
}

}  // namespace platform
