#pragma once

#include <span>
#include <vector>

#include "platform/render/Overlay.h"
#include "platform/ui/tree/UiTree.h"

namespace platform {

/// The side of a line that `normal` points to.
struct HalfPlane {
    Vec2 point{0};
    Vec2 normal{0};

    /// Negative outside.
    float Depth(Vec2 other) const { return glm::dot(other - point, normal); }
};

/// Turns the graphics of a tree into triangles, cut to their masks.
class UiPainter {
public:
    /// Replaces what `target` holds. `pixelsPerUnit` is the resolution that text is made for.
    static void Paint(const UiTree& tree, float pixelsPerUnit, Overlay& target);

    // For a graphic, which draws in its own space.
    void Quad(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color color);
    /// Confines the graphic's next quads.
    void SetCuts(std::initializer_list<HalfPlane> planes) { cuts = planes; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// The nearest corner of a pixel, unless the graphic is turned or scaled.
    Vec2 Snap(Vec2 point) const;

private:
    UiPainter(const UiTree& tree, float pixelsPerUnit, Overlay& target)
        : tree(tree), pixelsPerUnit(pixelsPerUnit), target(target) {}

    void PaintNode(const UiNode& node);
    void UseMask(int index);
    void AddMaskEdges(const UiNode& mask);
    void Cut(std::span<const HalfPlane> planes);
    void Emit(const TexturePtr& texture);

    const UiTree& tree;
    float pixelsPerUnit;
    Overlay& target;

    Affine transform;
    Color tint;
    bool onPixelGrid = false;
    std::vector<HalfPlane> cuts;
    int currentMask = UiNode::kNone;
    std::vector<HalfPlane> maskEdges;
    std::vector<Overlay::Corner> polygon;
    std::vector<Overlay::Corner> remainder;
};

}  // namespace platform
