#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// The end of a car theft in a mission: tells the running mission when the player's vehicle
/// arrives.
class MisTheftSellTrig : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
