/*
 * Advances a projectile in fixed steps, either one at a time for a flight or in a loop that
 * records the whole arc.
 */
#include "character/projectiles/GrenadePath.h"

namespace Corvane {

void GrenadePath::Step(Vec3& position, Vec3& velocity, float step, float gravity) {
    // The position moves with the velocity from before gravity acts, so the first segment of an
    // arc equals the launch velocity times the step.
    position += velocity * step;
    velocity -= kUp * gravity * step;
}

int GrenadePath::Calculate(Vec3 start, float horizontalAngle, float angleInDegrees, float velocity,
                           GrenadeDescription desc, std::span<Vec3> buffer, float step) {
    constexpr float kRestingSpeed = 0.1f;
    if (buffer.empty()) return 0;
    Vec3 position = start;
    Vec3 motion = Euler(-angleInDegrees, horizontalAngle, 0) * kForward * velocity;
    buffer[0] = position;
    int count = 1;
    // A Duration of 2 with a step of 0.5 takes four steps and gives five points, if the buffer has
    // room. A launch at 0.1 m/s or slower leaves only the start.
    for (float t = 0;
         t < desc.Duration && count < std::ssize(buffer) && Length(motion) > kRestingSpeed;
         t += step) {
        Step(position, motion, step, desc.Gravity);
        buffer[count++] = position;
    }
    return count;
}

}  // namespace Corvane
