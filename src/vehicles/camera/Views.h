#pragma once

#include "game/Prelude.h"

/// Switches between the three cameras of the player: on foot, in a car, and in all other vehicles.
namespace Corvane::views {

/// From whichever is on. The view goes on looking the same way.
void OnFoot();
void BehindCar(Object& car);
/// The vehicle camera, whose mode and measures are the caller's to set.
void Following(Object& target);

}  // namespace Corvane::views
