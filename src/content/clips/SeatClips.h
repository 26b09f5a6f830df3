#pragma once

#include "content/clips/Stance.h"
#include "platform/animation/AnimatorController.h"

/// Getting into, riding in and getting out of vehicles. The rules move the character between the
/// street and the seat at set points of each clip, so a clip only bends the body round that move,
/// and is long enough for the move and for the swing of the door.
namespace content::clips {

/// By "CarStatus".
Motion InCar();
/// By "PasStatus".
Motion InTaxi();
/// By "PulledStatus": dragged out to the left, and getting up.
Motion PulledOut();
/// By "BikeStatus".
Motion OnBike();

/// The same with left and right exchanged.
Movement Mirrored(Movement movement);
/// Hauls on whoever sits in front of him, and throws him behind.
ClipPtr Hauling(Side towardsFront);

}  // namespace content::clips
