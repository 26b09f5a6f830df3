#pragma once

#include "game/Prelude.h"
#include "platform/animation/Bone.h"

namespace content {

/// Gives a skeleton at rest its kinematic bodies, its joints, and colliders that are switched off.
void AddRagdoll(const Skeleton& skeleton);

}  // namespace content
