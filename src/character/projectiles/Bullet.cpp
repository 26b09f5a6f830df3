/*
 * Flies a pooled projectile by moving its object along GrenadePath::Step, and bursts it on
 * contact, near the point probed ahead or when the fuse runs out. Fly has to start each flight,
 * since it clears what the last one left behind and sets the velocity. Whatever the trigger,
 * Explode does the damage, returns the object to its inactive state and forgets the flight.
 */
#include "character/projectiles/Bullet.h"

#include "character/body/StatesManager.h"
#include "character/projectiles/GrenadePath.h"
#include "character/weapons/Impacts.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "vehicles/damage/VehicleHit.h"

namespace Corvane {
namespace {

constexpr float kLongestStepMetres = 10;
constexpr float kBurstWithinSquared = 3;
// Squared, so the camera shakes when the player is less than 20 metres away.
constexpr float kShakeWithinSquared = 400;
constexpr float kImpulsePerMetre = 40;
constexpr float kVehicleDamageFactor = 20;

}  // namespace

void Bullet::Fly(Vec3 origin, Vec3 velocity) {
    Owner().SetPosition(origin);
    ForgetFlight();
    _isFlying = true;
    _velocity = velocity;
    t = 0;
}

void Bullet::OnPhysicsStep() {
    if (!_isFlying) return;
    ProbeAhead();
    Vec3 next = Owner().Position();
    // The same integration as in the preview, and it also updates _velocity for the next step.
    GrenadePath::Step(next, _velocity, Clock::kStepSeconds, bullet.gravity);
    // Caps the distance covered in one physics step. Only the position is held back; the velocity
    // keeps its full value.
    Owner().SetPosition(MoveTowards(Owner().Position(), next, kLongestStepMetres));
    t += Clock::kStepSeconds;
    if (t > bullet.destroyTime) Explode();
}

void Bullet::OnFrame() {
    if (IsNearProbedPoint(kBurstWithinSquared)) Explode();
}

void Bullet::Explode() {
    // Contacts, the fuse and the probed point can all call this. The flag turns away a second call
    // while the blast is being dealt with.
    if (std::exchange(expl, true)) return;
    const Vec3 centre = Owner().Position();
    if (SqrDistance(GameManager::instance->player->Position(), centre) < kShakeWithinSquared)
        ShakeCamera();
    _isFlying = false;
    impacts::PlayEffect(impacts::kExplosion, centre);
    DamageAround(centre);
    impacts::ScatterLooseBodies(centre, bullet.explosionRadius, kImpulsePerMetre);
    Owner().SetActive(false);
    // The contact that set it off has pushed its body, which would drift on the next flight.
    Owner().Get<Body>()->SetVelocity(Vec3{0});
    ForgetFlight();
}

void Bullet::DamageAround(Vec3 centre) const {
    const Ref<StatesManager> player = GameManager::instance->player->Get<StatesManager>();
    std::vector<Ref<VehicleHit>> struck;
    for (const Ref<Collider>& collider : CollidersInBlast(bullet.explosionRadius)) {
        if (!collider) continue;
        const float distance = Distance(centre, collider->Owner().Position());
        const Ref<StatesManager> character = collider->Owner().Get<StatesManager>();
        // The overlap finds colliders that merely reach into the sphere, while this distance runs
        // to the object's position, so someone at the edge can be listed and still go unharmed.
        if (character && distance < bullet.explosionRadius) {
            character->ExplosionHit(Falloff(bullet.centerDamage, distance, bullet.explosionRadius),
                                    Fraction::Friend, StatesManager::ExplosFrom::Rocket, true);
        }
        if (const Ref<VehicleHit> vehicle = NewlyStruck(*collider, struck)) {
            // Vehicles get no falloff: a centerDamage of 100 costs each one 2000, wherever it
            // stands in the blast.
            vehicle->HitVehicle(bullet.centerDamage * kVehicleDamageFactor, player,
                                Fraction::Friend, true);
        }
    }
}

}  // namespace Corvane
