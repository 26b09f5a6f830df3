#pragma once

#include "game/Prelude.h"
#include "platform/physics/Physics.h"

namespace Corvane {

class Ballistics {
public:
    /// The flight of one bullet. A hit sets `s`; a miss leaves it alone and gives an empty record.
    static RayHit RaycastShoot(Vec3 o, Vec3 d, float r, bool& s, LayerMask lm) {
        const std::optional<RayHit> hit = Physics::Raycast(o, d, r, lm);
        s |= hit.has_value();
        return hit.value_or(RayHit{});
    }
};

}  // namespace Corvane
