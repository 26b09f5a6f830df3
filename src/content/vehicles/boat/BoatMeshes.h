#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace content {

/// In metres from the waterline. The origin is well aft, where the hull pivots as its bow rises.
namespace boat {

inline constexpr float kStern = -2.2f;
inline constexpr float kBow = 3.9f;
inline constexpr float kHalfWidth = 1.2f;
inline constexpr float kFloor = 0.32f;
inline constexpr float kDeck = 0.86f;
/// Where the cockpit ends and the foredeck begins.
inline constexpr float kDashboard = 0.95f;
inline constexpr Vec3 kSeat{-0.42f, kFloor, 0.1f};

}  // namespace boat

struct BoatMeshes {
    MeshPtr hull;
    MeshPtr glass;
};

/// `paint` counts round the colours, which are all made on first use, on whichever thread asks.
const BoatMeshes& BoatMeshesOf(int paint);

}  // namespace content
