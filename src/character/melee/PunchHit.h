#pragma once

#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// On a fist with a capsule trigger: hurts the first opponent that it touches in a swing.
class PunchHit : public Component {
public:
    void HitTrue() { Arm(true); }
    void HitFalse() { Arm(false); }

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Arm(bool armed);

    bool hit = false;
    Ref<StatesManager> states;
    Ref<CapsuleCollider> cc;
};

}  // namespace Corvane
