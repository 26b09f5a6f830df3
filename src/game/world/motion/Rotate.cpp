/*
 * Both Rotate classes share Spin and differ in their unit: a speed of 2 is 20 degrees a second in
 * Corvane's and 2000 in the other.
 */
#include "game/world/motion/Rotate.h"

namespace {

constexpr float kSlowUnitDegrees = 10;
constexpr float kFastUnitDegrees = 1000;

template <class Axis>
void Spin(Object& object, Axis axis, float degreesPerSecond) {
    const int index = static_cast<int>(axis);
    // An enum value outside the three axes turns nothing.
    if (index < 0 || index >= Vec3::length()) return;
    Vec3 angles{0};
    angles[index] = degreesPerSecond * Clock::Delta();
    object.Turn(angles);
}

}  // namespace

void Corvane::Rotate::OnFrame() {
    Spin(Owner(), rotateAxe, speed * kSlowUnitDegrees);
}

void Rotate::OnFrame() {
    Spin(Owner(), rotation, speed * kFastUnitDegrees);
}
