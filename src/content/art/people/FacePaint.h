#pragma once

#include "content/art/people/PersonLook.h"
#include "platform/render/Painter.h"

namespace content {

/// Paints the right half of a face, in metres on the body as seen from the front.
void PaintHalfFace(Painter& painter, const PersonLook& look);

}  // namespace content
