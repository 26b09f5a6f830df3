#pragma once

#include "character/projectiles/Projectile.h"

namespace Corvane {

class StatesManager;

/// A pooled tank shell, which flies straight.
class MoverBullet : public Projectile {
public:
    float Speed = 80;
    float DamageRadius = 20;

    // Set by the gun.
    float bulDamage = 300;
    bool player = false;
    Ref<VehicleHit> vh;  ///< The vehicle that fired it, which it spares.

    /// Explodes now.
    void Active();

    void OnCreate() override;
    void OnEnable() override { ForgetFlight(); }
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact&) override { Active(); }
    void OnDisable() override;

private:
    void Strike(StatesManager& character) const;
    void Strike(VehicleHit& vehicle) const;

    Ref<Body> rb;
};

}  // namespace Corvane
