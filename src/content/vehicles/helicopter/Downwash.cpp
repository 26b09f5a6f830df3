/*
 * Finds the ground under the helicopter after each frame's movement, lays the shadow on it, and
 * takes both the blur's opacity and the dust from the main rotor's speed.
 */
#include "content/vehicles/helicopter/Downwash.h"

#include "content/city/plan/Measures.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

namespace content {
namespace {

constexpr float kBlursFromDegreesPerSecond = 80;
constexpr float kBlurredAtDegreesPerSecond = 380;
constexpr float kDustBelowMetres = 10;

}  // namespace

void Downwash::OnLateFrame() {
    const Vec3 position = Owner().Position();
    const auto hit = Physics::Raycast(position + kUp, -kUp, 300, MaskOf(layers::kDefault));
    // A miss within 300 metres counts as sea level, as does lower ground.
    const float ground = std::max(hit ? hit->point.y : city::kSeaLevel, city::kSeaLevel);
    shadow->SetWorldPose({Level(position) + kUp * ground, YawOnly(Owner().Rotation())});

    // 230 degrees a second gives (230 - 80) / 300 = 0.5, which dust must exceed.
    blur->color.a =
        InverseLerp(kBlursFromDegreesPerSecond, kBlurredAtDegreesPerSecond, rotor->RotarSpeed());
    dust->settings.emitting = blur->color.a > 0.5f && position.y - ground < kDustBelowMetres;
}

}  // namespace content
