#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace content {

/// The tokens are centred on the origin and have their shading painted in, so that they can be
/// drawn unlit and shine at night.
struct PickupShapes {
    MeshPtr medicalKit;
    MeshPtr shield;
    MeshPtr banknotes;
    MeshPtr star;
    MeshPtr house;
    /// A white ring on the ground, 1 m in radius, with light rising 1 m from it.
    MeshPtr aura;
};

/// Made on first use.
const PickupShapes& SharedPickupShapes();

}  // namespace content
