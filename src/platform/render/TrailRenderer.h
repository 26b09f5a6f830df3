#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/render/Renderer.h"

namespace platform {

/// A band that its object leaves behind, and that fades with age.
class TrailRenderer : public Renderer {
public:
    float seconds = 1;  ///< How long a piece lasts.
    float startWidth = 0.2f;
    float endWidth = 0;
    /// From 0 at the object to 1 for a piece about to go.
    Gradient gradient;
    float spacing = 0.3f;  ///< The least distance between two points, in metres.
    /// Lies flat in the object's x-z plane, as a tyre mark does, in place of facing the camera.
    bool flat = false;
    /// While false nothing is added, and the trail has a gap.
    bool emitting = true;

    /// Without a material it is blended, unlit and plain.
    explicit TrailRenderer(MaterialPtr material = {});

    /// Forgets the path so far, as after a jump to another place.
    void Clear() { points.clear(); }

    Bounds WorldBounds() const override;
    void AppendShape(const View& view, ShapeBuffer& shapes) const override;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position{0};
        Vec3 up = kUp;
        float age = 0;
        bool startsPiece = false;
    };

    void Extend();

    std::vector<Point> points;  ///< The oldest first; the last one follows the object.
    bool wasEmitting = false;
};

}  // namespace platform
