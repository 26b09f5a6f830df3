#pragma once

#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// Feels for the ground under the player and, while he climbs, for the wall around him.
class GroundStay : public Component {
public:
    static inline bool ground = false;

    LayerMask mask = 0;     ///< What can be stood on and climbed.
    LayerMask maskJet = 0;  ///< The same for the jetpack, with the water.

    bool canRight = false;
    bool canLeft = false;
    bool canDown = false;
    bool water = false;  ///< The jetpack hovers over water.

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void ProbeGround();
    void ProbeWall();
    void ProbeAboveHead();
    float Reach() const;
    bool IsWallAhead(Vec3 offset) const;

    Ref<CapsuleCollider> col;
    Ref<StatesManager> player;
};

}  // namespace Corvane
