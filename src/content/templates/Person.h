#pragma once

#include "content/templates/Character.h"

namespace content {

/// Makes the dormant `root` the body of somebody other than the player, on the enemy's side. It
/// does nothing until whoever drives it calls `Init`, and then `AITick` in every frame.
Corvane::StatesManager& AddPerson(Object& root, const PersonLook& look);

}  // namespace content
