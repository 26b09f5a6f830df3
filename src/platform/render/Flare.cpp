/*
 * Draws a lamp's glare as two glows at the object's position, a wide one in `color` and a small
 * white one, both scaled by `brightness`.
 */
#include "platform/render/Flare.h"

#include "platform/render/view/ShapeBuffer.h"
#include "platform/render/view/StockMaterials.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

constexpr float kCoreShare = 0.35f;

}  // namespace

Flare::Flare() : Renderer(World::Use<StockMaterials>().glow) {}

Bounds Flare::WorldBounds() const {
    if (brightness <= 0) return {};
    return Bounds::Around(Owner().Position(), Vec3{size * brightness});
}

void Flare::AppendShape(const View& view, ShapeBuffer& shapes) const {
    const float across = size * brightness;
    shapes.AddGlow(view, Owner().Position(), across, color);
    // At size 3 and brightness 1 the core is 1.05 across.
    shapes.AddGlow(view, Owner().Position(), across * kCoreShare, kWhite.WithAlpha(color.a));
}

}  // namespace platform
