#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace content::city {

/// All that is in the sky, modelled round the eye. The sun and the moon lie towards -z.
struct SkyArt {
    MeshPtr dome;
    /// Each column is the whole sky at one time, from the horizon up.
    TexturePtr gradient;
    MeshPtr clouds;
    TexturePtr cloudShapes;
    MeshPtr stars;
    MeshPtr sun;
    MeshPtr sunGlow;
    MeshPtr moon;
    TexturePtr moonFace;
};

/// Made on first use. Any thread may ask for it.
const SkyArt& SharedSkyArt();

}  // namespace content::city
