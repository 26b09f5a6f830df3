#pragma once

#include "platform/animation/AnimatorController.h"

/// Getting about with the feet off the ground.
namespace content::clips {

/// Where the clips expect things to be, from the character's origin.
inline constexpr float kWallAhead = 0.36f;
inline constexpr float kLedgeHeight = 1.8f;
inline constexpr float kWaterSurface = 1.2f;

platform::ClipPtr Falling();
/// By "vertical", from treading water to a crawl.
platform::Motion Swimming();
platform::ClipPtr RopeFlight();
/// By "horizontal" and "vertical".
platform::Motion Climbing();
/// Ends on the roof in mid-stride, with the left foot 0.3 m behind the hips.
platform::ClipPtr ClimbingUp();
/// By "vertical", from a hover to full speed.
platform::Motion Jetting();

}  // namespace content::clips
