#pragma once

#include "game/Prelude.h"
#include "platform/render/Mesh.h"

/// The pick-ups that belong to cars. Each is centred on the origin, to be drawn unlit.
namespace content {

MeshPtr KeyToken();
MeshPtr SpannerToken();

}  // namespace content
