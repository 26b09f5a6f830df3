#pragma once

#include "platform/core/Clock.h"

namespace platform {

/// Movement along one axis that frames and physics steps each see exactly once, however many steps
/// a frame has.
class Movement {
public:
    void Add(float distance) {
        inFrame += distance;
        // What is moved during a pause must not arrive in one jump after it.
        if (Clock::Scale() > 0) sinceStep += distance;
    }

    float Read() const { return Clock::InStep() ? sinceStep : inFrame; }
    void BeginFrame() { inFrame = 0; }
    void EndStep() { sinceStep = 0; }

private:
    float inFrame = 0;
    float sinceStep = 0;
};

}  // namespace platform
