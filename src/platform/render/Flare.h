#pragma once

#include "platform/render/Renderer.h"

namespace platform {

/// The glare round a bright lamp at its object. Scenery in front of it hides it.
class Flare : public Renderer {
public:
    Color color = kWhite;
    /// The glare grows with it, and is gone at 0.
    float brightness = 1;
    float size = 3;  ///< Metres across at brightness 1.

    Flare();

    Bounds WorldBounds() const override;
    void AppendShape(const View& view, ShapeBuffer& shapes) const override;
};

}  // namespace platform
