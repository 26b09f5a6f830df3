#pragma once

#include "game/Prelude.h"

namespace content {

struct RollerDoorLook {
    /// The opening that the curtain fills, in metres.
    Vec2 size;
    Color paint;
    /// Seconds for the curtain to roll all the way up or down.
    float rollSeconds = 2;
    /// The shut curtain stops what runs into it, until its bottom has risen this high. Zero
    /// leaves the stopping to others.
    float clearance = 0;
};

/// A slatted steel curtain in a doorway, which rolls up into the wall above it while the
/// animator's bool "up" is set. Its object is the middle of the sill, with the wall along x; the
/// wall above the opening must be deep enough to take the slats.
Animator& AddRollerDoor(Object& parent, Vec3 sill, const RollerDoorLook& look);

}  // namespace content
