/*
 * Casts a ray in each frame and stretches the beam particles to the hit, or to full length without
 * one. The 2D variant replaces only Cast.
 */
#include "character/special/LaserController.h"

#include "platform/render/ParticleSystem.h"

namespace Corvane {

void LaserController::OnFrame() {
    const std::optional<RayHit> hit = Cast();
    // The scale multiplies the reach, so it is divided out of the hit distance below: length 500
    // at scale 2 reaches 100 m, and a hit at 30 m stretches to 15.
    if (!hit || hit->distance > FullLength() * OvarAll_Size) {
        Stretch(FullLength());
        return;
    }
    Stretch(hit->distance / OvarAll_Size);
    if (hit_effect) Object::Spawn(hit_effect, hit->point).SetLocalScale(Vec3{OvarAll_Size});
}

std::optional<RayHit> LaserController::Cast() const {
    return Physics::Raycast(Owner().Position(), Owner().Forward(), Physics::kUnlimited, kAllLayers);
}

void LaserController::Stretch(float metres) {
    if (trf_scaleController) trf_scaleController->SetLocalScale(Vec3{OvarAll_Size});
    for (const Ref<Object>& beam : {laser_add, laser_alpha}) {
        if (!beam) continue;
        ParticleSettings& particles = beam->Get<ParticleSystem>()->settings;
        particles.size = width;
        // Length counts in widths, so `width` must not be 0: 50 m at 0.1 gives 500.
        particles.lengthScale = metres / width;
    }
}

std::optional<RayHit> LaserController2D::Cast() const {
    return Physics::Raycast2D(Vec2{Owner().Position()}, Vec2{Owner().Forward()},
                              Physics::kUnlimited, kAllLayers);
}

}  // namespace Corvane
