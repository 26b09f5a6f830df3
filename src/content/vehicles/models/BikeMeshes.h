#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace content {

/// The lines of the bike, in metres from the middle of the ground under it.
namespace bike {

inline constexpr int kPaintCount = 4;
inline constexpr float kWheelRadius = 0.32f;
inline constexpr Vec3 kFrontHub{0, kWheelRadius, 0.76f};
inline constexpr Vec3 kRearHub{0, kWheelRadius, -0.7f};
inline constexpr Vec3 kSaddle{0, 0.75f, -0.25f};
inline constexpr Vec3 kSteeringHead{0, 0.92f, 0.46f};
inline constexpr Vec3 kHeadlamp{0, 0.88f, 0.7f};
inline constexpr Vec3 kTailLamp{0, 0.8f, -1.0f};
inline constexpr float kNose = kFrontHub.z + kWheelRadius;
inline constexpr float kTail = kRearHub.z - kWheelRadius;

}  // namespace bike

struct BikeMeshes {
    MeshPtr frame;
    /// With the forks and the headlamp. Its origin is the steering head.
    MeshPtr handlebar;
    MeshPtr wheel;
    MeshPtr shadow;
    MeshPtr lampGlow;
    MeshPtr distant;
    MeshPtr wreck;
};

/// All the paints are made on first use, on whichever thread asks.
const BikeMeshes& BikeMeshesOf(int colour);

}  // namespace content
