#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

namespace content {

/// In metres from the ground between the skids.
namespace helicopter {

inline constexpr Vec3 kSeat{0, 0.72f, 0.5f};
inline constexpr Vec3 kMainHub{0, 2.95f, -0.25f};
inline constexpr Vec3 kTailHub{0.22f, 2.15f, -5.05f};
inline constexpr Vec3 kExhaust{0, 2.4f, -1.5f};

}  // namespace helicopter

/// The rotors have their origins at their hubs: the main one turns about y, the other about x.
struct HelicopterMeshes {
    MeshPtr body;
    MeshPtr glass;
    MeshPtr mainRotor;
    MeshPtr tailRotor;
    /// The streaks behind the turning blades.
    MeshPtr mainBlur;
    MeshPtr tailBlur;
    MeshPtr shadow;
    MeshPtr wreck;
};

/// Made once, on whichever thread asks first.
const HelicopterMeshes& SharedHelicopterMeshes();

}  // namespace content
