#pragma once

#include "game/Prelude.h"

namespace Corvane {

class StatesManager;

/// Hides the two counts of rounds while the player holds his fists up.
class AmmoMelee : public Component {
public:
    Ref<StatesManager> states;
    Ref<Text> curAmmo;
    Ref<Text> curCar;

    void OnFrame() override;
};

}  // namespace Corvane
