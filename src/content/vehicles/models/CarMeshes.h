#pragma once

#include <vector>

#include "content/vehicles/models/CarModels.h"
#include "platform/render/Mesh.h"

namespace content {

/// One model in one paint. A door has its origin at its hinge, and a wheel at its hub.
struct CarMeshes {
    MeshPtr body;
    std::vector<MeshPtr> doors;
    MeshPtr leftWheel;
    MeshPtr rightWheel;
    /// With the shadow on the ground.
    MeshPtr glass;
    MeshPtr lampGlow;
    /// The whole car, in few triangles.
    MeshPtr distant;
    MeshPtr wreck;
};

/// A kind's paints are all made on its first use, on whichever thread asks.
const CarMeshes& MeshesOf(CarKind kind, int colour);

}  // namespace content
