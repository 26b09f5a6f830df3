#pragma once

#include <limits>
#include <optional>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

class ShapeBuffer;
class View;

/// Anything that cameras draw: one shape in one material, on its object's layer, while it is live.
class Renderer : public Component {
public:
    /// The distances from a camera at which a renderer is drawn: from `from` up to `to`.
    struct DrawRange {
        float from = 0;
        float to = std::numeric_limits<float>::infinity();
        /// What is measured to, in the object's space; without it, the nearest point of the bounds.
        /// Levels of detail share one, so that exactly one of them shows.
        std::optional<Vec3> anchor;
    };

    DrawRange drawRange;
    /// Only opaque and cut-out meshes ever do.
    bool castsShadows = true;
    /// Added to the material's order.
    int sortingOrder = 0;

    /// Nothing is drawn without one.
    const MaterialPtr& SharedMaterial() const { return material; }
    void SetMaterial(MaterialPtr value);
    /// A copy of the material that only this renderer uses, made by the first call.
    Material& OwnMaterial();

    /// Empty while there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Whether a live screen camera has it in view as things stand now, hidden by others or not.
    bool IsVisible() const;

    /// For drawing: the renderer itself, if it draws a mesh.
    virtual const MeshRenderer* AsMesh() const { return nullptr; }
    /// For drawing: the triangles of a renderer that has no mesh, as `view` sees them.
    virtual void AppendShape(const View& /*view*/, ShapeBuffer& /*shapes*/) const {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(MaterialPtr material = {}) : material(std::move(material)) {}

private:
    friend class RenderScene;

    MaterialPtr material;
    bool ownsMaterial = false;
    int slot = -1;  ///< In the render scene's list, while live.
};

}  // namespace platform
