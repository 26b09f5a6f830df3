#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/Math.h"

namespace platform {

/// A small generator that gives the same numbers everywhere. Content that must not depend on the
/// player's seed, or that is made on a worker thread, keeps one of its own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    /// From `low` up to, but without, `high`; `low` when that is no range.
    int Int(int low, int high);
    /// Both ends included.
    float Float(float low, float high) { return low + (high - low) * Value(); }
    /// From 0 to 1, both included.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The generator of the rules. The host seeds it.
RandomGenerator& Random();

}  // namespace platform
