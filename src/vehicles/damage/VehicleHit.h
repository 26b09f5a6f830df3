#pragma once

#include "character/body/CharState.h"
#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// The one way to damage whatever is not a person. It is on the object that takes the damage.
class VehicleHit : public Component {
public:
    /// The one that a hit on `struck` goes to: its root's, or else the nearest above it.
    static Ref<VehicleHit> Of(Object& struck);

    /// `shooter` may be empty. `expl` is true for explosions.
    void HitVehicle(float damage, Ref<StatesManager> shooter, Fraction fr, bool expl);
};

}  // namespace Corvane
