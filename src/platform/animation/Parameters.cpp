/*
 * Keeps every parameter as a float, with flags as 0 or 1. Access by id goes through one linear
 * search, which logs an undeclared id; reading it then gives 0 and writing it does nothing. A
 * trigger is a value of 1 with a mark, by which it is later found and reset.
 */
#include "platform/animation/Parameters.h"

#include "platform/core/Log.h"

namespace platform {

Parameters::Parameters(const std::vector<ParameterId>& declared) {
    for (const ParameterId id : declared) slots.push_back({id});
}

float Parameters::Get(ParameterId id) const {
    const int index = Find(id);
    return index < 0 ? 0 : slots[index].value;
}

void Parameters::Set(ParameterId id, float value) {
    // Replacing the whole slot also clears the damping velocity and the trigger mark.
    if (const int index = Find(id); index >= 0) slots[index] = {id, value};
}

void Parameters::SetDamped(ParameterId id, float target, float dampSeconds, float seconds) {
    const int index = Find(id);
    // A step of no length leaves both value and velocity as they were.
    if (index < 0 || seconds <= 0) return;
    Slot& slot = slots[index];
    // The velocity stays in the slot from call to call, so a changed target bends the movement
    // without a jolt.
    slot.value = SmoothDamp(slot.value, target, slot.velocity, dampSeconds, seconds);
    // Arriving exactly lets a blend drop the clip that it has left.
    constexpr float kArrived = 1e-3f;
    if (std::abs(slot.value - target) < kArrived) slot.value = target;
}

void Parameters::SetTrigger(ParameterId id) {
    if (const int index = Find(id); index >= 0) slots[index] = {id, 1, 0, true};
}

void Parameters::DropTriggers() {
    for (Slot& slot : slots) {
        if (slot.triggered) slot = {slot.id};
    }
}

bool Parameters::Satisfy(const std::vector<Condition>& conditions) const {
    // An empty list holds, so a transition without conditions waits only for its progress. The
    // equality tests are exact, which suits flags and whole numbers.
    return std::ranges::all_of(conditions, [this](const Condition& condition) {
        const float value = Get(condition.parameter);
        switch (condition.test) {
            case Condition::Test::Equals: return value == condition.value;
            case Condition::Test::Differs: return value != condition.value;
            case Condition::Test::Above: return value > condition.value;
            case Condition::Test::Below: return value < condition.value;
        }
        return false;
    });
}

int Parameters::Find(ParameterId id) const {
    const auto found = std::ranges::find(slots, id, &Slot::id);
    if (found != slots.end()) return static_cast<int>(found - slots.begin());
    Log::Error("An animator has no parameter with the id {}", id.value);
    return -1;
}

}  // namespace platform
