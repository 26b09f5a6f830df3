#pragma once

#include <memory>
#include <vector>

#include "platform/render/Overlay.h"
#include "platform/ui/UiRect.h"

namespace platform {

/// The root of a tree of interface objects. Children are drawn over their parent and later
/// siblings over earlier ones. Canvases do not nest.
class Canvas final : public Component {
public:
    /// A canvas on screen is at least this large, in its own units, whatever the screen's shape.
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Covers the screen. A higher `order` lies on top.
    explicit Canvas(int order = 0) : order(order) {}
    /// Stands in the world, `size` units large, to be read when looking along its object's +z. The
    /// object's scale turns units into metres; text is sharp at a pixel a unit. It takes no input.
    explicit Canvas(Vec2 size) : worldSize(size), inWorld(true) {}

    bool IsInWorld() const { return inWorld; }
    int Order() const { return order; }
    /// Screen pixels to a unit of the canvases on screen.
    static float ScreenScale();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Ui;
    friend class UiRect;

    /// Sizes the root, and on screen places it so that world points are screen points.
    Rect Fit() const;
    /// In the world, the identity.
    Affine ToScreen() const;
    void ShowInWorld(const Overlay& picture);

    int order = 0;
    Vec2 worldSize{0};
    bool inWorld = false;
    Overlay shown;
    /// One child for each run of triangles with the same texture.
    std::vector<Ref<MeshRenderer>> layers;
};

}  // namespace platform
