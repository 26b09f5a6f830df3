#pragma once

#include "game/Prelude.h"

class AIVehicle;

namespace Corvane {

/// Shows a car's revs, speed and gear. Returns the needle's angle in degrees, clockwise.
float ShowGauges(const AIVehicle& vehicle, Image& needle, Text& speedText, Text& gearText);

/// The vehicle that the vehicle camera follows, or empty.
Ref<AIVehicle> FollowedVehicle();

}  // namespace Corvane
