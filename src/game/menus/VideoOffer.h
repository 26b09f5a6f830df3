#pragma once

#include "game/Prelude.h"

namespace Corvane {

/// Fills in a free-money panel: the offer if there is a video to watch, or else an apology.
void ShowVideoOffer(bool online, Text& text, Object& watchButton);

}  // namespace Corvane
