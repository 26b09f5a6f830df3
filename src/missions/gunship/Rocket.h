#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {

/// The gunship's rocket: its particle flies, and where it strikes it explodes.
class Rocket : public Component {
public:
    /// Left where it strikes, for two seconds.
    Recipe explosion;
    Ref<ParticleSystem> part;
    std::vector<ParticleCollision> collisionEvents;
    Ref<Object> player;

    void OnStart() override;
    void OnParticleHit(Object& other) override;
};

}  // namespace Corvane
