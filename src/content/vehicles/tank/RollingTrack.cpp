/*
 * Scrolls the track texture by the distance moved along the owner's heading, and raises dust above
 * a set speed.
 */
#include "content/vehicles/tank/RollingTrack.h"

#include "content/vehicles/tank/TankMeshes.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

constexpr float kDustFromMetresPerSecond = 3;

}  // namespace

void RollingTrack::OnLateFrame() {
    const Vec3 position = Owner().Position();
    const float rolled = Dot(position - std::exchange(lastPosition, position), Owner().Forward());
    float& offset = belt->OwnMaterial().textureOffset.y;
    // One link looks like the next, so wrapping at 1 is invisible and keeps the offset small.
    offset = Repeat(offset - rolled / tank::kLinkMetres, 1);
    // `rolled` is metres per frame, hence the scaling by frame time.
    dust->settings.emitting = std::abs(rolled) > kDustFromMetresPerSecond * Clock::Delta();
}

}  // namespace content
