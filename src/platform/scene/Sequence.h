#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/core/Clock.h"

namespace platform {

/// What a sequence waits for. Made by the functions below.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame, PhysicsStep };

    Kind kind = Kind::RealTime;
    Nanoseconds until{};
};

/// A wait for time ends after `OnFrame`, and never in the frame in which it began.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, Clock::Exact() + Clock::WaitOf(seconds)};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Clock::RealExact() + Clock::WaitOf(seconds)};
}
inline Wait NextFrame() {
    return {};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// A coroutine that does nothing until a component starts it, or another sequence awaits it.
/// For GCC 12: write `co_await` only as a whole statement, take parameters by value, and make no
/// capturing lambda a coroutine.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        Wait wait;
        std::coroutine_handle<promise_type>
            inner;  ///< An awaited sequence, until it is taken over.
        std::exception_ptr failure;

        Sequence get_return_object() { return Sequence{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Sequence&& next) {
            inner = std::exchange(next.frame, nullptr);
            return {};
        }
    };

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    using Frame = std::coroutine_handle<promise_type>;

    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

struct RunningSequence;

/// Names a started sequence. An empty or outdated handle is harmless.
class SequenceHandle {
public:
    SequenceHandle() = default;

    bool IsRunning() const;
    /// A sequence that stops itself runs on to its next wait.
    void Stop();

private:
    friend class Scheduler;

    std::weak_ptr<RunningSequence> running;
};

}  // namespace platform
