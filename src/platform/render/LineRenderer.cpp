/*
 * Builds a band with one rib per point, each lying across both the line's direction and the
 * direction to the eye. Bounds and shape both go through `WorldPoint`, so they agree on the space
 * of the points.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/view/ShapeBuffer.h"
#include "platform/render/view/StockMaterials.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {

LineRenderer::LineRenderer(MaterialPtr material)
    : Renderer(material ? std::move(material) : World::Use<StockMaterials>().plain) {}

Bounds LineRenderer::WorldBounds() const {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (std::size_t i = 0; i < points.size(); ++i) bounds.Include(WorldPoint(i));
    return {bounds.min - width / 2, bounds.max + width / 2};
}

void LineRenderer::AppendShape(const View& view, ShapeBuffer& shapes) const {
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 point = WorldPoint(i);
        // An inner point takes its direction from its two neighbours, which softens corners; an
        // end point has only one to use.
        const Vec3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(i == 0 ? 0 : i - 1);
        const Vec3 across = Normalize(Cross(along, view.TowardsEye(point)));
        // Counts points, not length: of five points, the second is at 0.25 however far away it
        // lies.
        const float share = static_cast<float>(i) / static_cast<float>(last);
        shapes.AddRib({point, across * (width / 2), share, gradient.Evaluate(share)}, i > 0);
    }
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return worldSpace ? points[index] : Owner().ToWorldPoint(points[index]);
}

}  // namespace platform
