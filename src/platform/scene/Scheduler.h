#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// A started sequence, with the sequences that it is waiting on stacked above it.
struct RunningSequence {
    Ref<Component> owner;
    std::vector<Sequence> stack;
    Wait wait;
    std::int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;
};

/// Resumes the sequences whose waits are over, in the order in which they were started.
class Scheduler {
public:
    SequenceHandle Start(Component& owner, Sequence sequence);

    int RunningCount() const { return static_cast<int>(running.size()); }

    void ResumeTimeWaits();
    /// For the end of the frame or of a physics step.
    void ResumeWaitsFor(Wait::Kind kind);

private:
    template <class IsDue>
    void ResumeIf(const IsDue& isDue);

    static void Resume(RunningSequence& sequence);

    std::vector<std::shared_ptr<RunningSequence>> running;
};

}  // namespace platform
