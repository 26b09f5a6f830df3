#pragma once

#include "platform/animation/AnimatorController.h"

namespace content::clips {

/// "ADance" and "BDance" for women, "CDance" and "DDance" for men.
std::vector<platform::AnimatorState> Dances();

}  // namespace content::clips
