#pragma once

#include "game/Prelude.h"

namespace Corvane {

class TheftTimer;

/// Inside a theft garage: sells the player's car or bike that reaches it.
class TriggerSellCar : public Component {
public:
    Ref<TheftTimer> tt;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Corvane
