#pragma once

#include <vector>

#include "game/Prelude.h"
#include "vehicles/boat/BoatController.h"

namespace content {

/// Keeps its object level on the water under a boat, and throws up more foam and spray the faster
/// that goes.
class Wake : public Component {
public:
    struct Emitter {
        Ref<ParticleSystem> particles;
        float rateAtTopSpeed;
    };

    Ref<Corvane::BoatController> boat;
    std::vector<Emitter> emitters;

    void OnLateFrame() override;
};

}  // namespace content
