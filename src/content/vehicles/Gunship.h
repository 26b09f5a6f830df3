#pragma once

#include "game/Prelude.h"

namespace content {

/// The enemy gunship of the helicopter battle, with its guns, rockets, flames and sounds. It is
/// to be spawned with no parent, and its mission gives it its routes.
Recipe GunshipRecipe();

/// Makes its meshes and sounds. For the city's `SceneDefinition::preparations`.
void PrepareGunship();

}  // namespace content
