/*
 * Turns the frame lengths that the host reports into real time, scaled game time and a count of
 * fixed physics steps. BeginFrame clamps and snaps the length before scaling it. Game time that
 * does not fill a step is carried over to the next frame.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr Nanoseconds kSnapTolerance{2'000'000};

/// Frames jitter around the step; unsnapped, some would get no step and the next one two.
Nanoseconds SnapToSteps(Nanoseconds elapsed) {
    // 17.5 ms rounds to one step, 0.83 ms away, and snaps; 25 ms is over 8 ms from one and stays.
    const Nanoseconds whole = (elapsed + Clock::kStep / 2) / Clock::kStep * Clock::kStep;
    const bool close =
        whole > Nanoseconds{0} && std::chrono::abs(elapsed - whole) <= kSnapTolerance;
    return close ? whole : elapsed;
}

}  // namespace

Clock::State Clock::state;

Nanoseconds Clock::WaitOf(float seconds) {
    constexpr double kLongestWaitSeconds = 1e9;
    // The cap keeps the result within 64 bits, at 1e18 ns or less; NaN fails the comparison and
    // gives 0.
    const double exact = seconds > 0 ? std::min<double>(seconds, kLongestWaitSeconds) * 1e9 : 0;
    return Nanoseconds{std::llround(exact * (1 - 2e-7))};
}

int Clock::BeginFrame(Nanoseconds elapsed) {
    state.realDelta = SnapToSteps(std::clamp(elapsed, Nanoseconds{0}, kLongestFrame));
    state.delta =
        Nanoseconds{std::llround(static_cast<double>(state.realDelta.count()) * state.scale)};
    state.realNow += state.realDelta;
    state.now += state.delta;
    ++state.frame;

    state.unstepped += state.delta;
    const auto steps = state.unstepped / kStep;
    state.unstepped %= kStep;
    return static_cast<int>(steps);
}

}  // namespace platform
