#pragma once

#include <optional>
#include <vector>

#include "game/Prelude.h"

namespace Corvane {

class VehicleHit;

/// What grenades, rockets and tank shells share: they note where they are heading, so that they
/// burst there even if they skip the contact, and their blast fades the same way.
class Projectile : public Component {
protected:
    /// Looks ahead for scenery, once per flight.
    void ProbeAhead();
    bool IsNearProbedPoint(float squaredMetres) const;
    void ForgetFlight();

    /// The colliders of the people and vehicles within `radius`. A blast deals with them in this
    /// order: a person once for each of his colliders, a vehicle only at the first of its own.
    std::vector<Ref<Collider>> CollidersInBlast(float radius) const;
    /// The vehicle of `collider` if `struck` does not hold it yet, which it then does.
    static Ref<VehicleHit> NewlyStruck(Collider& collider, std::vector<Ref<VehicleHit>>& struck);
    /// All of `damage` at the centre, and half of it at `radius`.
    static float Falloff(float damage, float distance, float radius) {
        return damage * (1 - distance / (2 * radius));
    }
    static void ShakeCamera();

    bool expl = false;  ///< The blast is under way.

private:
    std::optional<Vec3> pos;
    bool check = false;
};

}  // namespace Corvane
