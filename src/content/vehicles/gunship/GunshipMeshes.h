#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace content {

/// In metres from the gunship's centre, which is where it flies and about which its nose dips.
namespace gunship {

inline constexpr Vec3 kMainHub{0, 1.62f, -0.25f};
inline constexpr Vec3 kTailHub{0.3f, 0.95f, -7.35f};
/// The muzzles of the two chin guns under the stub wings, left then right.
inline constexpr Vec3 kLeftMuzzle{-1.25f, -0.62f, 1.35f};
inline constexpr Vec3 kRightMuzzle{1.25f, -0.62f, 1.35f};
/// Where the body bursts into flame, and where the damaged engines smoke.
inline constexpr Vec3 kBlasts[]{{-0.6f, 0.7f, -0.9f}, {0.7f, 0.2f, 0.8f}, {0, 0.5f, -3.2f}};
inline constexpr Vec3 kExhausts[]{{-0.45f, 1.05f, -1.55f}, {0.45f, 1.05f, -1.55f}};

}  // namespace gunship

/// The rotors are the helicopter's, with their origins at their hubs.
struct GunshipMeshes {
    MeshPtr body;
    MeshPtr glass;
    /// The flat red ring of the rocket's target, one metre across its outer edge.
    MeshPtr marker;
};

/// Made once, on whichever thread asks first.
const GunshipMeshes& SharedGunshipMeshes();

}  // namespace content
