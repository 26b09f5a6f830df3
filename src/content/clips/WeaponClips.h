#pragma once

#include "content/clips/Grips.h"
#include "content/clips/Stance.h"

/// What the arms do with a weapon.
namespace content::clips {

ClipPtr Aiming(const grips::Grip& grip);
/// Across the chest in both hands, muzzle down and to the left.
ClipPtr CarryingLongGun(const grips::Grip& grip);
/// For the right wrist and fingers only: the arm swings as it would empty.
ClipPtr CarryingSidearm();
ClipPtr ReloadingGun();
ClipPtr ReloadingLauncher();
/// Winds up for 0.3 s, throws with the left arm, and holds it out.
ClipPtr ThrowingRope();
ClipPtr FiringEyeLaser();

}  // namespace content::clips
