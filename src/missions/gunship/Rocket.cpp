/*
 * Turns the particle's first valid strike into a single explosion: it spawns the effect, clears
 * the gunship's marker, hurts a player in reach and destroys the rocket.
 */
#include "missions/gunship/Rocket.h"

#include "character/body/StatesManager.h"
#include "missions/gunship/Helicopter.h"
#include "platform/physics/Collider.h"

namespace Corvane {

void Rocket::OnStart() {
    part = Owner().Get<ParticleSystem>();
    player = FindByTag(tags::kPlayer);
}

void Rocket::OnParticleHit(Object& other) {
    constexpr float kExplosionSeconds = 2;
    constexpr float kReachMetres = 6;
    constexpr float kDamage = 25;
    part->CollisionsWith(other, collisionEvents);
    const auto first = std::ranges::find_if(collisionEvents, [&other](const auto& collision) {
        return collision.collider && collision.collider->Owner().IsWithin(other);
    });
    // With no collider belonging to `other` among the collisions, the rocket stays.
    if (first == collisionEvents.end()) return;
    const Vec3 point = first->intersection;
    if (explosion) Object::Spawn(explosion, point).Destroy(kExplosionSeconds);
    if (const Ref<Helicopter> gunship = FindByType<Helicopter>()) gunship->DestroyExplosionPrefab();
    // Compared in squares, with no falloff: at 5 m, 25 is below 36 and the full damage applies; at
    // exactly 6 m there is none.
    if (player && SqrLength(player->Position() - point) < kReachMetres * kReachMetres) {
        if (const auto character = player->Get<StatesManager>())
            character->ExplosionHit(kDamage, Fraction::Enemy, StatesManager::ExplosFrom::Helicop,
                                    true);
    }
    Owner().Destroy();
}

}  // namespace Corvane
