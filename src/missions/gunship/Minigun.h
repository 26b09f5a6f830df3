#pragma once

#include <vector>

#include "game/Prelude.h"
#include "platform/render/ParticleSystem.h"

namespace Corvane {

/// On each of the gunship's gun mounts: every one of its bullets that reaches the player costs him
/// a point.
class Minigun : public Component {
public:
    Ref<ParticleSystem> part;
    std::vector<ParticleCollision> collisionEvents;

    void OnStart() override;
    void OnParticleHit(Object& other) override;
};

}  // namespace Corvane
