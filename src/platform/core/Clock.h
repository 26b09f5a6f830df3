#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

using Nanoseconds = std::chrono::nanoseconds;

/// Game time, which the time scale slows or stops, and real time, which it does not. Both move
/// once per frame, by what the host reports, and are read in seconds.
class Clock {
public:
    static constexpr Nanoseconds kStep{16'666'667};
    static constexpr float kStepSeconds = 1.0f / 60;
    /// A longer frame counts for this much.
    static constexpr Nanoseconds kLongestFrame{100'000'000};

    /// The game time of this frame; during a physics step, the length of the step.
    static float Delta() { return state.inStep ? kStepSeconds : ToSeconds(state.delta); }
    static float RealDelta() { return ToSeconds(state.realDelta); }
    static float Now() { return ToSeconds(state.now); }
    static float RealNow() { return ToSeconds(state.realNow); }
    static float SinceSceneLoad() { return ToSeconds(state.now - state.sceneLoad); }
    static Nanoseconds Exact() { return state.now; }
    static Nanoseconds RealExact() { return state.realNow; }
    static std::int64_t FrameCount() { return state.frame; }
    static bool InStep() { return state.inStep; }

    static float Scale() { return state.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    static float ToSeconds(Nanoseconds time) {
        return static_cast<float>(std::chrono::duration<double>{time}.count());
    }
    /// A hair short, so that a wait of one frame time, rounded to a float, takes one frame.
    static Nanoseconds WaitOf(float seconds);

private:
    friend class World;
    friend class Scenes;

    struct State {
        Nanoseconds now{};
        Nanoseconds realNow{};
        Nanoseconds delta{};
        Nanoseconds realDelta{};
        Nanoseconds sceneLoad{};
        Nanoseconds unstepped{};
        std::int64_t frame = 0;
        float scale = 1;
        bool inStep = false;
    };

    /// Moves the clocks, and returns the number of physics steps that are due.
    static int BeginFrame(Nanoseconds elapsed);

    static State state;
};

}  // namespace platform
