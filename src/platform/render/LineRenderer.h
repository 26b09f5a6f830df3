#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/render/Renderer.h"

namespace platform {

/// A band through points that always faces the camera. A texture runs along it once, in u.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points{Vec3{0}, Vec3{0}};
    /// Otherwise the points are in the object's space.
    bool worldSpace = true;
    float width = 0.1f;
    /// From 0 at the first point to 1 at the last.
    Gradient gradient;

    /// Without a material it is blended, unlit and plain.
    explicit LineRenderer(MaterialPtr material = {});

    Bounds WorldBounds() const override;
    void AppendShape(const View& view, ShapeBuffer& shapes) const override;

private:
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace platform
