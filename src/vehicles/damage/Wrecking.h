#pragma once

#include "game/Prelude.h"

/// The steps that vehicles share when they blow up.
namespace Corvane::wrecking {

void ShakeIfNear(Vec3 blast);
/// Kills the player, who sits in `seat` or is on his way there, and gives him his own camera back.
void KillPlayerIn(Object& seat);
/// Spawns an active copy of `pattern`, which was made from a recipe.
Object& ShowCopy(const Object& pattern, const Pose& pose);
/// The same, with `smoke` moved into the copy.
Object& LeaveWreck(const Object& pattern, const Pose& pose, Object& smoke);
/// Makes a wreck with a body of its own jump.
void Toss(Object& wreck);
/// Destroys `vehicle`, which is out of its wreck's way at once.
void Remove(Object& vehicle);

}  // namespace Corvane::wrecking
