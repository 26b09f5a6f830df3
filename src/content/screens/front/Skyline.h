#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content {

/// The share of the skyline picture's height at which the sea ends.
inline constexpr float kSkylineShore = 0.2f;

/// The city across the water at dusk, twice as wide as high. Painted once, on any thread.
TexturePtr SkylinePicture();

/// A camera and ears, and a canvas with the skyline all over it: a scene without a world.
UiRect& AddSkylineScreen(Scene& scene);

}  // namespace content
