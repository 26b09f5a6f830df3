#pragma once

#include "platform/animation/AnimatorController.h"

/// Blows, given and taken.
namespace content::clips {

platform::ClipPtr Guarding();
/// One of five by "punchRandom". Each raises "PlaySFX", "HitTrue", "CheckForHit" and "HitFalse".
platform::Motion Punching();
/// Raises "Kick".
platform::ClipPtr Kicking();
/// One of three by "damageRandom", for an additive layer.
platform::Motion Flinching();
platform::ClipPtr Burning();
platform::ClipPtr Cowering();

}  // namespace content::clips
