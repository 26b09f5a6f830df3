#pragma once

#include "platform/render/Renderer.h"

namespace platform {

/// A flat picture centred on its object in the x-y plane, the right way round when seen along +z.
/// It starts with a material of its own: blended, unlit and two-sided.
class SpriteRenderer : public Renderer {
public:
    Color color = kWhite;
    Vec2 size{1};  ///< In metres, before the object's scale.
    /// Faces every camera, whatever the object's rotation.
    bool billboard = false;

    explicit SpriteRenderer(Sprite sprite = {});

    const Sprite& GetSprite() const { return sprite; }
    /// Puts the sprite's texture into the renderer's own material. An empty sprite draws nothing.
    void SetSprite(Sprite value);

    Bounds WorldBounds() const override;
    void AppendShape(const View& view, ShapeBuffer& shapes) const override;

private:
    Sprite sprite;
};

}  // namespace platform
