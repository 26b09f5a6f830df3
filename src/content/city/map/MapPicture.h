#pragma once

#include "game/Prelude.h"
#include "platform/render/Texture.h"

namespace content::city {

/// The picture reaches this far from the origin, in metres, and north is at its top.
inline constexpr float kMapReach = 560;
/// The open sea, which goes on beyond the picture.
inline constexpr Color kMapSea = Color::Hex(0x3C9FD2);

/// Painted from the plan on first use. Any thread may ask for it.
TexturePtr MapPicture();

}  // namespace content::city
