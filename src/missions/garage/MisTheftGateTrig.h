#pragma once

#include "game/Prelude.h"

class AIVehicle;

namespace Corvane {

/// The gate of a car theft in a mission: notes when its car is driven in by the player.
class MisTheftGateTrig : public Component {
public:
    int ID = 0;
    Ref<Object> car;
    /// The car's vehicle, once the player has driven it in.
    Ref<AIVehicle> veh;

    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
