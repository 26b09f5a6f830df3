#pragma once

#include "game/Prelude.h"

namespace content::city {

/// The colours of one time of day.
struct SkyColors {
    Color zenith;
    Color low;      ///< A little above the horizon.
    Color horizon;  ///< Also the haze.
    Color cloud;
    Color sunlight;  ///< Or moonlight.
    Color skyLight;
    Color groundLight;
};

/// `lateness` runs from 0 at noon to 1 at midnight, and back: it is 0.5 at six o'clock.
SkyColors SkyColorsAt(float lateness);

}  // namespace content::city
