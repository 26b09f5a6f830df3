#pragma once

#include "platform/animation/Bone.h"
#include "platform/core/Geometry.h"

namespace platform {

/// How a humanoid looks at a point. All from 0 to 1.
struct LookWeights {
    float overall = 1;
    float body = 0;
    float head = 1;
    /// Faces are painted, so the head turns a little further in place of the eyes.
    float eyes = 0;
    /// At 0 the look may go all the way round; at 1 it stops 70 degrees from straight ahead.
    float clamp = 0.5f;
};

/// Turns spine, neck and head from their present pose towards `point`.
void TurnTowards(const Skeleton& skeleton, Vec3 point, const LookWeights& weights);

/// Bends an arm from its present pose so that its grip comes to `target`, or as near as it can.
/// The elbow stays on the side where the clip has put it.
void ReachFor(const Skeleton& skeleton, Side side, const Pose& target, float positionWeight,
              float rotationWeight);

}  // namespace platform
