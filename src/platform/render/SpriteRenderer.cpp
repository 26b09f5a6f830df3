/*
 * Draws a sprite as one quad, which lies in the object's plane or, as a billboard, faces each
 * view.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/view/ShapeBuffer.h"
#include "platform/render/view/StockMaterials.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace platform {

SpriteRenderer::SpriteRenderer(Sprite sprite) : Renderer(World::Use<StockMaterials>().plain) {
    SetSprite(std::move(sprite));
}

void SpriteRenderer::SetSprite(Sprite value) {
    sprite = std::move(value);
    // Set on a copy, because the stock material is shared with others.
    OwnMaterial().texture = sprite.texture;
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    if (billboard) {
        // A billboard turns with every view, so its diagonal serves on all three axes: 5 for a
        // sprite of 3 by 4.
        return Bounds::Around(Owner().Position(), Vec3{Length(size * Vec2{Owner().Scale()})});
    }
    return Bounds::Around(Vec3{0}, {size, 0}).Transformed(Owner().LocalToWorld());
}

void SpriteRenderer::AppendShape(const View& view, ShapeBuffer& shapes) const {
    // Halved because the quad is given by its centre and half its sides.
    const Vec2 half = size * Vec2{Owner().Scale()} * 0.5f;
    const Vec3 right = billboard ? view.Right() : Owner().Right();
    const Vec3 up = billboard ? view.Up() : Owner().Up();
    shapes.AddQuad(Owner().Position(), right * half.x, up * half.y, color, sprite.uv);
}

}  // namespace platform
