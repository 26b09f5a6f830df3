#pragma once

#include "character/body/StatesManager.h"
#include "content/city/Places.h"
#include "lab/Gallery.h"

namespace lab {

/// Loads the real city for a returning player, on a clear day, and lets it settle.
Corvane::StatesManager& EnterCity(Studio& studio);
/// Sets the hero and his camera down there.
void PlaceHero(Studio& studio, const content::Place& place);
/// Hurries the sky on to this many hours after midnight; those of the next day count from 24.
void PassTimeUntil(Studio& studio, float hour);

}  // namespace lab
