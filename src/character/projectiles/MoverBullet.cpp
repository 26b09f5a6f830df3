/*
 * Drives a pooled shell at constant speed along its forward axis until a contact or the probed
 * point sets it off. Enabling the object clears the previous flight, and disabling it stops the
 * body. The gun's damage, side and own vehicle are read only when the blast is worked out, so they
 * can be set after the spawn.
 */
#include "character/projectiles/MoverBullet.h"

#include "character/body/StatesManager.h"
#include "character/weapons/Impacts.h"
#include "game/hub/GameManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "vehicles/damage/VehicleHit.h"

namespace Corvane {
namespace {

constexpr float kShellBurstWithinSquared = 1;
constexpr float kThrowNewtons = 10000;
constexpr float kShellVehicleDamageFactor = 10;

}  // namespace

void MoverBullet::Active() {
    // Several contacts may arrive for one shell. The flag stays set after the blast, until
    // OnEnable clears it for the next flight.
    if (!Owner().IsActive() || std::exchange(expl, true)) return;
    impacts::PlayEffect(impacts::kExplosion, Owner().Position(), Owner().Rotation());
    ShakeCamera();
    // The tank that fired it goes into the list at once, so that it is never struck.
    std::vector<Ref<VehicleHit>> struck;
    if (vh) struck.push_back(vh);
    for (const Ref<Collider>& collider : CollidersInBlast(DamageRadius)) {
        if (!collider) continue;
        if (const Ref<StatesManager> character = collider->Owner().Get<StatesManager>())
            Strike(*character);
        if (const Ref<VehicleHit> vehicle = NewlyStruck(*collider, struck)) Strike(*vehicle);
    }
    Owner().SetActive(false);
}

void MoverBullet::Strike(StatesManager& character) const {
    const Vec3 centre = Owner().Position();
    const Vec3 feet = character.Owner().Position();
    // With the default values, a person 10 metres from the centre takes 300 * (1 - 10 / 40) = 225.
    character.ExplosionHit(Falloff(bulDamage, Distance(centre, feet), DamageRadius),
                           player ? Fraction::Friend : Fraction::Enemy,
                           StatesManager::ExplosFrom::Tank, true);
    // The push needs a ragdoll body to act on; without one the damage stands alone.
    if (character.ragdollRigids.empty()) return;
    character.ragdollRigids.front()->AddForceAt(Normalize(feet + kUp - centre) * kThrowNewtons,
                                                centre);
}

void MoverBullet::Strike(VehicleHit& vehicle) const {
    // The player is named as the shooter only for his own shells; for others it stays null.
    const Ref<StatesManager> shooter =
        player ? GameManager::instance->player->Get<StatesManager>() : nullptr;
    // There is no falloff for vehicles: the default damage of 300 becomes 3000 anywhere in the
    // blast.
    vehicle.HitVehicle(bulDamage * kShellVehicleDamageFactor, shooter,
                       player ? Fraction::Friend : Fraction::Enemy, true);
}

void MoverBullet::OnCreate() {
    rb = Owner().Get<Body>();
}

void MoverBullet::OnPhysicsStep() {
    // Set anew at each step, so that neither gravity nor a push changes the speed for long.
    rb->SetVelocity(Owner().Forward() * Speed);
    ProbeAhead();
    if (IsNearProbedPoint(kShellBurstWithinSquared)) Active();
}

void MoverBullet::OnDisable() {
    rb->SetVelocity(Vec3{0});
}

}  // namespace Corvane
