/*
 * Records where the object has been as a list of ageing points and turns them into ribs of a band.
 * OnLateFrame ages the points, drops those past their time and then lets Extend add the present
 * place; AppendShape reads the list for each view.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/view/ShapeBuffer.h"
#include "platform/render/view/StockMaterials.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {

TrailRenderer::TrailRenderer(MaterialPtr material)
    : Renderer(material ? std::move(material) : World::Use<StockMaterials>().plain) {}

Bounds TrailRenderer::WorldBounds() const {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (const Point& point : points) bounds.Include(point.position);
    // The points lie on the middle line, so the box grows by half the wider end.
    const float margin = std::max(startWidth, endWidth) / 2;
    return {bounds.min - margin, bounds.max + margin};
}

void TrailRenderer::AppendShape(const View& view, ShapeBuffer& shapes) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        const bool joined = i > 0 && !point.startsPiece;
        const bool goesOn = i + 1 < points.size() && !points[i + 1].startsPiece;
        // Runs from the previous point to the next within the same piece, which gives a rib at a
        // bend the mean direction. Points at x = 0, 1 and 3 give the middle one 3 - 0. At the end
        // of a piece the point itself stands in for the missing neighbour.
        const Vec3 along =
            points[goesOn ? i + 1 : i].position - points[joined ? i - 1 : i].position;
        const Vec3 across =
            Normalize(Cross(along, flat ? point.up : view.TowardsEye(point.position)));
        // With seconds = 1, widths 0.2 to 0 and age 0.25, the band is 0.15 wide and the rib
        // reaches 0.075 to each side.
        const float share = InverseLerp(0, seconds, point.age);
        shapes.AddRib({point.position, across * (Lerp(startWidth, endWidth, share) / 2), share,
                       gradient.Evaluate(share)},
                      joined);
    }
}

void TrailRenderer::OnLateFrame() {
    for (Point& point : points) point.age += Clock::Delta();
    std::erase_if(points, [this](const Point& point) { return point.age > seconds; });
    if (emitting) Extend();
    wasEmitting = emitting;
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Extend() {
    const Point here{.position = Owner().Position(), .up = Owner().Up()};
    // The flag keeps the new point from being joined to a piece that ended when emitting stopped.
    if (points.empty() || !wasEmitting) {
        points.push_back(here);
        points.back().startsPiece = true;
        return;
    }
    // The newest point is replaced each frame until it lies a full spacing from the one before.
    // With spacing 0.3, a point at 0.2 gives way to one at 0.35, which then stays. A point that
    // starts a piece is kept, since its flag would go with it.
    const bool lastIsLoose = points.size() > 1 && !points.back().startsPiece &&
                             Distance(points.back().position, points.end()[-2].position) < spacing;
    if (lastIsLoose) points.pop_back();
    points.push_back(here);
}

}  // namespace platform
