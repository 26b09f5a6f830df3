#pragma once

#include "game/Prelude.h"

namespace Corvane {
class Helicopter;
}

namespace content {

/// The enemy gunship of the helicopter battle, with its guns, rockets, flames and sounds. It is
/// to be spawned with no parent, and its mission gives it its routes.
Recipe GunshipRecipe();

/// Spawns one that fights over `site` with no mission behind it, for trials and pictures: it comes
/// in from the south-west, then keeps to a ring of points 45 m round the site, 22 m up.
Corvane::Helicopter& SendGunshipOver(Vec3 site);

/// Makes its meshes and sounds. For the city's `SceneDefinition::preparations`.
void PrepareGunship();

}  // namespace content
