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

    /// The colliders of the people and vehicles within `radius`.
    std::vector<Ref<Collider>> CollidersInBlast(float radius) const;
    /// Each once, however many of its colliders are within `radius`.
    std::vector<Ref<VehicleHit>> VehiclesInBlast(float radius) const;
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
