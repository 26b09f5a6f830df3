/*
 * Advances a 64-bit state by a fixed step and scrambles it into each draw, so the same seed and
 * order of calls repeat the same results.
 */
#include "platform/core/Random.h"

namespace platform {

int RandomGenerator::Int(int low, int high) {
    if (high <= low) return low;
    // Widened first, since the difference of two ints can overflow an int. Int(-2, 3) has a count
    // of 5 and gives -2 to 2.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Value() {
    constexpr std::uint32_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

Vec3 RandomGenerator::InUnitSphere() {
    while (true) {
        // Braces evaluate from left to right, which fixes the draw that each coordinate gets.
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (SqrLength(point) <= 1) return point;
    }
}

std::uint64_t RandomGenerator::Next() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

RandomGenerator& Random() {
    static RandomGenerator generator{0};
    return generator;
}

}  // namespace platform
