/*
 * Rebuilds an overlay from the shown graphics of a tree, in the order of its nodes. PaintNode sets
 * up the transform, tint and mask edges, then lets the graphic call back into Quad. A quad becomes
 * a convex polygon that is cut, moved to the screen, cut again by the masks and appended as
 * triangles. The two polygon buffers are shared by all quads, so one quad is finished before the
 * next begins.
 */
#include "platform/ui/draw/UiPainter.h"

#include "platform/ui/Graphic.h"

namespace platform {

namespace {

constexpr int kEdgesPerRoundCorner = 12;
constexpr float kScaleTolerance = 1e-3f;

}  // namespace

void UiPainter::Paint(const UiTree& tree, float pixelsPerUnit, Overlay& target) {
    target.corners.clear();
    target.indices.clear();
    target.batches.clear();
    UiPainter painter{tree, pixelsPerUnit, target};
    for (const UiNode& node : tree.Nodes()) {
        if (node.graphic && node.IsShown()) painter.PaintNode(node);
    }
}

void UiPainter::PaintNode(const UiNode& node) {
    transform = node.state.drawn;
    tint = node.state.tint;
    tint.a *= node.state.alpha * node.graphic->FadeAlpha();
    // Nothing would be visible, and a flat transform could not be undone by Snap.
    if (tint.a <= 0 || transform.Determinant() == 0) return;
    // True when the graphic is upright and exactly at the resolution its text is made for; just
    // then does rounding to pixels make sense.
    onPixelGrid = Distance(transform.x, {pixelsPerUnit, 0}) < kScaleTolerance &&
                  Distance(transform.y, {0, pixelsPerUnit}) < kScaleTolerance;
    // Cuts left by the previous graphic must not confine this one.
    cuts.clear();
    UseMask(node.state.mask);
    node.graphic->Paint(*this, node.rect);
}

void UiPainter::UseMask(int index) {
    // Neighbouring nodes often share a mask, so its edges are kept until another is asked for.
    if (index == currentMask) return;
    currentMask = index;
    maskEdges.clear();
    // Masks nest: the edges of all those further out are added too, and a quad must lie inside
    // every one.
    for (; index != UiNode::kNone; index = tree.MaskAround(tree.Nodes()[index])) {
        AddMaskEdges(tree.Nodes()[index]);
    }
}

// Describes the mask by tangents in screen space, their normals pointing inward. Square corners
// need 4, at 0, 90, 180 and 270 degrees; rounded ones use 48, so the arcs become short straight
// edges.
void UiPainter::AddMaskEdges(const UiNode& mask) {
    const Affine& toScreen = mask.state.drawn;
    const float handedness = toScreen.Determinant() < 0 ? -1 : 1;
    const Vec2 half = mask.rect.Size() * 0.5f;
    // A radius beyond half the shorter side would make the corner circles overlap.
    const float radius = std::max(0.0f, std::min({mask.maskRadius, half.x, half.y}));
    const int edgeCount = 4 * (radius > 0 ? kEdgesPerRoundCorner : 1);
    for (int i = 0; i < edgeCount; ++i) {
        // The tangent that faces this way.
        const float angle = 2 * kPi * i / edgeCount;
        const Vec2 outward{std::cos(angle), std::sin(angle)};
        // The corner circle's centre plus the radius in this direction.
        const Vec2 touch =
            mask.rect.Centre() + glm::sign(outward) * (half - radius) + outward * radius;
        // The tangent is transformed and then turned a quarter, since a normal would not stay
        // perpendicular under uneven scaling. A mirror image reverses the turn, which `handedness`
        // undoes.
        const Vec2 along = toScreen.y * outward.x - toScreen.x * outward.y;
        maskEdges.push_back({toScreen.Apply(touch), Vec2{-along.y, along.x} * handedness});
    }
}

Vec2 UiPainter::Snap(Vec2 point) const {
    return onPixelGrid ? transform.Undo(glm::round(transform.Apply(point))) : point;
}

void UiPainter::Quad(const Rect& rect, const TexturePtr& texture, const Rect& uv, Color color) {
    const Rgba8 bytes = ToBytes(color.WithAlpha(Clamp01(color.a)) * tint);
    if (bytes.a == 0 || rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    polygon = {{rect.min, uv.min, bytes},
               {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, bytes},
               {rect.max, uv.max, bytes},
               {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bytes}};
    // The graphic's cuts are in its own space and the mask edges in screen space, so the transform
    // must come between them.
    Cut(cuts);
    for (Overlay::Corner& corner : polygon) corner.position = transform.Apply(corner.position);
    Cut(maskEdges);
    if (polygon.size() >= 3) Emit(texture);
}

// Clips the convex polygon by one plane after another. Once nothing is left, the remaining planes
// pass over the empty polygon.
void UiPainter::Cut(std::span<const HalfPlane> planes) {
    for (const HalfPlane& plane : planes) {
        const auto inside = [&](const auto& corner) { return plane.Depth(corner.position) >= 0; };
        if (std::ranges::all_of(polygon, inside)) continue;
        remainder.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Overlay::Corner& from = polygon[i];
            const Overlay::Corner& to = polygon[(i + 1) % polygon.size()];
            const float fromDepth = plane.Depth(from.position);
            const float toDepth = plane.Depth(to.position);
            if (fromDepth >= 0) remainder.push_back(from);
            // Only a side with its ends strictly on opposite sides adds a corner, so the division
            // below is never by zero. Depths 3 and -1 give t = 0.75.
            if (fromDepth * toDepth >= 0) continue;
            const float t = fromDepth / (fromDepth - toDepth);
            remainder.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), from.color});
        }
        polygon.swap(remainder);
    }
}

void UiPainter::Emit(const TexturePtr& texture) {
    // Only the last batch is extended, which keeps the painting order when textures alternate.
    if (target.batches.empty() || target.batches.back().texture != texture) {
        target.batches.push_back({texture, 0});
    }
    const auto first = static_cast<std::uint32_t>(target.corners.size());
    target.corners.insert(target.corners.end(), polygon.begin(), polygon.end());
    // A fan from the first corner, which suits a convex polygon: four corners from index 8 give 8,
    // 9, 10 and 8, 10, 11.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        target.indices.insert(target.indices.end(), {first, first + i - 1, first + i});
        target.batches.back().indexCount += 3;
    }
}

}  // namespace platform
