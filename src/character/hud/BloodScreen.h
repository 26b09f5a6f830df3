#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// The red flash of a hit on the player.
class BloodScreen : public Component {
public:
    Ref<UiGroup> gridBlood;

    /// Flashes that overlap fade faster.
    void Blood() { Start(BloodIE()); }

private:
    Sequence BloodIE();
};

}  // namespace Corvane
