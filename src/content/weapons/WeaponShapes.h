#pragma once

#include "game/Prelude.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace content {

/// A weapon with its grip at the origin and its barrel along +z.
struct WeaponShape {
    MeshPtr body;
    /// What has an object of its own: the scope, the loaded rocket, the spinning barrels.
    MeshPtr part;
    Vec3 partPlace{0};
    Vec3 muzzle{0};
    /// Body and part as one mesh.
    MeshPtr whole;
};

/// The fists have no meshes, and the eye laser only `whole`: the goggles that stand for it.
const WeaponShape& ShapeOfWeapon(int id);

/// Shows the colours of the vertices. All gear shares it.
MaterialPtr GearMaterial();

}  // namespace content
