#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// On a shop's button, in the city or the main menu: draws the highlight frame to it.
class CurrentButton : public Component {
public:
    /// 1 takes the frame of the tabs, anything else that of the items.
    void Current(int tips);
};

}  // namespace Corvane
