#pragma once

#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// On the flame thrower's particles: sets fire to what they touch.
class FlameDamage : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnParticleHit(Object& other) override;

private:
    Ref<ParticleSystem> ps;
    Ref<StatesManager> sm;
};

}  // namespace Corvane
