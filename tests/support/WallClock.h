#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Runs frames a short pause apart until `done`, or until `limit` has passed on the wall clock.
/// A web request answers in real time, however fast the frames run, and the pause keeps the game
/// time spent waiting small.
inline bool RunFramesUntilOnTheWallClock(const std::function<void()>& runFrame,
                                         const std::function<bool()>& done,
                                         std::chrono::milliseconds limit) {
    constexpr std::chrono::milliseconds kPause{5};
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(kPause);
        runFrame();
    }
    return done();
}
