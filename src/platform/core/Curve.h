#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

/// A value that runs in straight lines through its keys, and stays level before and after them.
template <class Value>
class Keyed {
public:
    struct Key {
        float time;
        Value value;
    };

    Keyed() = default;
    /// Keys come in order of time.
    Keyed(std::initializer_list<Key> keys) : keys(keys) {}
    explicit Keyed(std::vector<Key> keys) : keys(std::move(keys)) {}

    bool IsEmpty() const { return keys.empty(); }

    /// Without keys: 0, or white.
    Value Evaluate(float time) const {
        if (keys.empty()) return Value{};
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *(next - 1);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }

private:
    std::vector<Key> keys;
};

using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace platform
