/*
 * Keeps the state of one flight, namely the probed point and the blast flag, and gathers what a
 * blast reaches. ForgetFlight must run between flights, or a reused projectile would keep its old
 * target and never probe again.
 */
#include "character/projectiles/Projectile.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/CameraShake.h"
#include "vehicles/damage/VehicleHit.h"

namespace Corvane {

void Projectile::ProbeAhead() {
    constexpr float kProbeMetres = 1000;
    // Marked before the ray is cast, so a miss is not retried: pos stays empty and
    // IsNearProbedPoint stays false for that flight.
    if (std::exchange(check, true)) return;
    const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), kProbeMetres,
                                      MaskOf(layers::kDefault));
    if (hit) pos = hit->point;
}

bool Projectile::IsNearProbedPoint(float squaredMetres) const {
    return pos && SqrDistance(*pos, Owner().Position()) < squaredMetres;
}

void Projectile::ForgetFlight() {
    expl = check = false;
    pos.reset();
}

std::vector<Ref<Collider>> Projectile::CollidersInBlast(float radius) const {
    return Physics::OverlapSphere(Owner().Position(), radius,
                                  MaskOf(layers::kHumans, layers::kPlayer, layers::kVehicles));
}

Ref<VehicleHit> Projectile::NewlyStruck(Collider& collider, std::vector<Ref<VehicleHit>>& struck) {
    const Ref<VehicleHit> vehicle = VehicleHit::Of(collider.Owner());
    // A vehicle with three colliders in the blast is returned for the first and gives null for the
    // other two.
    if (!vehicle || std::ranges::find(struck, vehicle) != struck.end()) return nullptr;
    struck.push_back(vehicle);
    return vehicle;
}

void Projectile::ShakeCamera() {
    CameraShake::Once(2.5f, 4, 0.2f, 0.7f);
}

}  // namespace Corvane
