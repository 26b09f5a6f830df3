#pragma once

#include "game/Prelude.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

namespace tank {

// In metres from the middle of the ground under the hull.
inline constexpr Vec3 kTurretRing{0, 1.45f, 0};
inline constexpr Vec3 kEngineDeck{0, 1.5f, -2};
inline constexpr float kTrackOffset = 1.28f;
// From the turret's ring.
inline constexpr Vec3 kTrunnion{0, 0.45f, 1.05f};
inline constexpr Vec3 kHatch{-0.45f, 0.9f, -0.3f};
// From the trunnion, with the barrels along +z.
inline constexpr Vec3 kCannonMuzzle{0, 0, 3.3f};
inline constexpr Vec3 kSecondMuzzle{0.62f, 0.2f, 2.2f};
/// The length of track that one link, and one repeat of its texture, takes.
inline constexpr float kLinkMetres = 0.32f;

}  // namespace tank

enum class TankLivery { Own, Army };

struct TankMeshes {
    MeshPtr hull;
    MeshPtr turret;
    MeshPtr guns;
    /// One belt about x = 0, for `trackMaterial`.
    MeshPtr track;
    MaterialPtr trackMaterial;
    MeshPtr shadow;
    MeshPtr burntHull;
    /// With the guns.
    MeshPtr burntTurret;
};

/// Both liveries are made on first use, on whichever thread asks.
const TankMeshes& TankMeshesOf(TankLivery livery);

}  // namespace content
