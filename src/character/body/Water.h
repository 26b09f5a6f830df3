#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// A trigger volume that tells people and vehicles that they are in water.
class Water : public Component {
public:
    void OnTriggerEnter(Collider& other) override { SetInWater(other, true); }
    void OnTriggerExit(Collider& other) override { SetInWater(other, false); }

private:
    static void SetInWater(const Collider& collider, bool inWater);
};

}  // namespace Corvane
