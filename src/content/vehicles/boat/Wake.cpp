/*
 * Follows the boat's place and heading but not its pitch or bobbing, and sets the particle rates
 * from its speed.
 */
#include "content/vehicles/boat/Wake.h"

#include "platform/render/ParticleSystem.h"

namespace content {

void Wake::OnLateFrame() {
    const Object& hull = boat->Owner();
    Owner().SetWorldPose(
        {Level(hull.Position()) + kUp * boat->waterLevel, YawOnly(hull.Rotation())});
    // Reversing counts as well. With a top speed of 21, a speed of 11 gives (11 - 1) / 20, half
    // the rate.
    const float speed = InverseLerp(1, boat->maxDeltaSpeed, std::abs(boat->deltaSpeed));
    for (const auto& [particles, rate] : emitters) particles->settings.rate = rate * speed;
}

}  // namespace content
