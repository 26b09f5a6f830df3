#pragma once

#include "platform/render/Texture.h"

namespace content::missions {

/// The people who hand out the missions, as the dialogue box shows them.
enum class Speaker { Marlow, Tamsin, Brennan };

Sprite Portrait(Speaker speaker);

}  // namespace content::missions
