#pragma once

#include "character/projectiles/BulletObject.h"
#include "character/projectiles/Projectile.h"

namespace Corvane {

/// A pooled grenade or rocket. Its blast always counts as the player's.
class Bullet : public Projectile {
public:
    BulletObject bullet;

    void Fly(Vec3 origin, Vec3 velocity);

    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactEnter(const Contact&) override { Explode(); }
    void OnContactStay(const Contact&) override { Explode(); }

private:
    void Explode();
    void DamageAround(Vec3 centre) const;

    bool _isFlying = false;
    Vec3 _velocity;
    float t = 0;  ///< Seconds flown.
};

}  // namespace Corvane
