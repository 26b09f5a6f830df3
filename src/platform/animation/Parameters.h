#pragma once

#include <vector>

#include "platform/animation/AnimatorController.h"

namespace platform {

/// The values of one animator's parameters. Using one that was not declared logs an error.
class Parameters {
public:
    Parameters() = default;
    explicit Parameters(const std::vector<ParameterId>& declared);

    float Get(ParameterId id) const;
    void Set(ParameterId id, float value);
    void SetDamped(ParameterId id, float target, float dampSeconds, float seconds);
    /// On until `DropTriggers`.
    void SetTrigger(ParameterId id);
    void DropTriggers();
    bool Satisfy(const std::vector<Condition>& conditions) const;

private:
    struct Slot {
        ParameterId id;
        float value = 0;
        float velocity = 0;
        bool triggered = false;
    };

    /// -1 when it was not declared.
    int Find(ParameterId id) const;

    std::vector<Slot> slots;
};

}  // namespace platform
