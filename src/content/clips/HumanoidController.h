#pragma once

#include "platform/animation/AnimatorController.h"

namespace content {

/// The controller that all people share. Its layers:
///
/// 0. How the body gets about: "Locomotion Normal", "Climb", "ClimbUp" and the rest.
/// 1. How the arms carry or aim the weapon.
/// 2. Actions: punches, the kick, "Rifle Reload", "RPG_Reload", the rope throw, burning.
/// 3. Flinches and landings, added on top.
/// 4. Whatever takes over the whole body. It rests in "Empty Override".
///
/// It is built by the first call, on any thread.
platform::ControllerPtr HumanoidController();

}  // namespace content
