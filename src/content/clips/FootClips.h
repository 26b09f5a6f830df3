#pragma once

#include "content/clips/Stance.h"
#include "platform/animation/AnimatorController.h"

/// Standing, walking and running, at the speeds at which the rules move a character.
namespace content::clips {

enum class Posture { Upright, Crouched };

/// At ease.
Stance Standing();
/// Left side forward and knees soft: the trunk over which weapons are aimed and punches thrown.
Stance Ready(Posture posture = Posture::Upright);

/// By "vertical", from standing to running, sprinting or creeping at full speed.
Motion Walking();
Motion Sprinting();
Motion Creeping();
/// By "horizontal" and "vertical", at aiming speed in any direction.
Motion Strafing(Posture posture);
/// The knees give and straighten again. For an additive layer.
ClipPtr Landing();

}  // namespace content::clips
