#pragma once

#include "game/Prelude.h"

namespace Corvane {

class ATM;

/// The space in front of a cash machine: the player who walks in is served.
class ATMTrigger : public Component {
public:
    /// On this object or above it.
    Ref<ATM> atm;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
