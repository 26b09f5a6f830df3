#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// The stamina bar, or the jetpack's boost bar.
struct Sprint {
    Ref<UiGroup> canvasSp;
    /// Its maximum is the bar's capacity. The scene starts it full.
    Ref<Slider> sliderSp;
    /// False from the moment it runs empty until it is full again.
    bool canSp = true;
    /// While it blinks: the alpha is falling.
    bool timertr = true;
};

}  // namespace Corvane
