/*
 * Turns a gun's particle hits into damage: the collisions with the struck object are fetched, and
 * those on a collider tagged as the player cost him a point each.
 */
#include "missions/gunship/Minigun.h"

#include "character/body/StatesManager.h"
#include "platform/physics/Collider.h"

namespace Corvane {

void Minigun::OnStart() {
    part = Owner().Get<ParticleSystem>();
}

void Minigun::OnParticleHit(Object& other) {
    constexpr float kDamage = 1;
    part->CollisionsWith(other, collisionEvents);
    // One call can carry several collisions: three on the player cost 3.
    for (const ParticleCollision& collision : collisionEvents) {
        if (!collision.collider || !collision.collider->Owner().HasTag(tags::kPlayer)) continue;
        if (const auto character = collision.collider->Owner().Get<StatesManager>())
            character->ExplosionHit(kDamage, Fraction::Enemy, StatesManager::ExplosFrom::Helicop,
                                    true);
    }
}

}  // namespace Corvane
