/*
 * Runs sequences, coroutines that pause on a Wait or on another sequence. Start runs a new one at
 * once up to its first wait. After that ResumeTimeWaits and ResumeWaitsFor, called at set points
 * of the frame, pick the ones that are due, and Resume carries each on to its next wait or its
 * end.
 */
#include "platform/scene/Scheduler.h"

namespace platform {
namespace {

/// Innermost first, as a call stack unwinds.
void Unwind(RunningSequence& sequence) {
    while (!sequence.stack.empty()) sequence.stack.pop_back();
}

bool TimeIsUp(const RunningSequence& sequence) {
    // NextFrame is a real-time wait until zero, so without this line it would be over in the frame
    // in which it began.
    if (sequence.waitingSinceFrame == Clock::FrameCount()) return false;
    switch (sequence.wait.kind) {
        case Wait::Kind::GameTime: return Clock::Exact() >= sequence.wait.until;
        case Wait::Kind::RealTime: return Clock::RealExact() >= sequence.wait.until;
        default: return false;
    }
}

}  // namespace

bool SequenceHandle::IsRunning() const {
    const auto sequence = running.lock();
    return sequence && !sequence->stopped;
}

void SequenceHandle::Stop() {
    const auto sequence = running.lock();
    if (!sequence) return;
    sequence->stopped = true;
    // A coroutine must not be destroyed while it runs. In that case Resume sees the flag once
    // control returns to it, and unwinds there.
    if (!sequence->executing) Unwind(*sequence);
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    const auto started = running.emplace_back(std::make_shared<RunningSequence>());
    started->owner = owner;
    started->stack.push_back(std::move(sequence));

    SequenceHandle handle;
    handle.running = started;
    std::erase_if(owner.sequences, [](const SequenceHandle& old) { return !old.IsRunning(); });
    owner.sequences.push_back(handle);

    Resume(*started);
    return handle;
}

template <class IsDue>
void Scheduler::ResumeIf(const IsDue& isDue) {
    // By index: a sequence may start others, which then wait for the next round.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // Refers to the sequence itself and not to its place in the list, which may be reallocated
        // when a resumed sequence starts another.
        RunningSequence& sequence = *running[i];
        if (!sequence.stopped && isDue(sequence)) Resume(sequence);
    }
    std::erase_if(running, [](const auto& sequence) { return sequence->stopped; });
}

void Scheduler::ResumeTimeWaits() {
    ResumeIf(TimeIsUp);
}

void Scheduler::ResumeWaitsFor(Wait::Kind kind) {
    ResumeIf([kind](const RunningSequence& sequence) { return sequence.wait.kind == kind; });
}

void Scheduler::Resume(RunningSequence& sequence) {
    Component& owner = *sequence.owner;
    sequence.executing = true;
    while (!sequence.stopped) {
        const Sequence::Frame frame = sequence.stack.back().frame;
        frame.resume();
        Sequence::promise_type& promise = frame.promise();
        if (promise.failure) {
            // The failure goes to the owner and ends the whole stack; the awaiting sequences below
            // are not resumed to catch it.
            owner.Guarded([&] { std::rethrow_exception(promise.failure); });
            sequence.stopped = true;
        } else if (promise.inner) {
            // The awaited sequence goes on top and runs in the next turn of the loop, within the
            // same frame. When it ends it is popped, and the one that awaited it goes on.
            sequence.stack.push_back(Sequence{std::exchange(promise.inner, nullptr)});
        } else if (frame.done()) {
            sequence.stack.pop_back();
            sequence.stopped |= sequence.stack.empty();
        } else {
            sequence.wait = promise.wait;
            sequence.waitingSinceFrame = Clock::FrameCount();
            break;
        }
    }
    sequence.executing = false;
    if (sequence.stopped) Unwind(sequence);
}

}  // namespace platform
