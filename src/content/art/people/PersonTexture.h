#pragma once

#include "content/art/people/PersonLook.h"
#include "platform/render/Texture.h"

namespace content {

/// The face and clothes for the mesh of `look.shape`. Any thread may paint one.
TexturePtr PaintPerson(const PersonLook& look);

}  // namespace content
