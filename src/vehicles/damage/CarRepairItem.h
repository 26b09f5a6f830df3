#pragma once

#include "game/Prelude.h"

namespace Corvane {

class CarRepairManager;

/// The trigger of a point at which the player's vehicle is repaired for money.
class CarRepairItem : public Component {
public:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CarRepairManager> crm;
};

}  // namespace Corvane
