#pragma once

#include "content/clips/Stance.h"

namespace content::clips {

/// The progress at which the left foot comes down in every gait. The right follows half a cycle on.
inline constexpr float kLeftFootfall = 0.1f;

/// A way of getting along on foot. Lengths are in metres and angles in degrees.
struct Gait {
    float speed;
    /// Of two steps.
    float seconds;
    /// The share of the cycle for which a foot is down.
    float contact;
    float hipsHeight;
    /// Positive when the hips are highest over the standing foot, as in a walk.
    float bob;
    float footLift;
    /// How far the middle of a foot's contact lies behind the hips.
    float trail = 0;
    float toeOff = 40;
    float heelStrike = 12;
    float halfTrack = 0.085f;
    float lean = 0;
    /// Of the shoulders against the pelvis.
    float twist = 6;
    float armSwing = 20;
    float elbowBend = 20;
    float fist = 0.25f;
    /// The direction of travel, and that of the pelvis and feet.
    float heading = 0;
    float facing = 0;
};

/// The stance at a progress. A foot that is down moves back at exactly the gait's speed.
Stance Stride(const Gait& gait, float progress);
ClipPtr GaitClip(const Gait& gait);

}  // namespace content::clips
