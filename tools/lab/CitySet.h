#pragma once

#include "character/body/StatesManager.h"
#include "content/city/Places.h"
#include "lab/Gallery.h"

namespace lab {

/// Loads the real city for a returning player, on a clear day, and lets it settle.
Corvane::StatesManager& EnterCity(Studio& studio);
/// Sets the hero and his camera down there.
void PlaceHero(Studio& studio, const content::Place& place);
/// Turns the player's camera towards `point` at once.
void TurnCameraTo(Vec3 point);
/// Turns the player's camera, and so his aim, towards `point` over a third of a second.
void AimAt(Studio& studio, Vec3 point);
/// Presses and lets go of a key, one frame apart.
void Press(Studio& studio, Key key);
/// Hurries the sky on to this many hours after midnight; those of the next day count from 24.
void PassTimeUntil(Studio& studio, float hour);

}  // namespace lab
