#pragma once

#include <array>

#include "platform/core/LayerMask.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

namespace platform {

/// Looks along its object's forward axis, and draws every frame while it is live.
class Camera : public Component {
public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Perspective;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    float halfHeight = 5;    ///< Of an orthographic view, in metres.
    float nearPlane = 0.2f;
    float farPlane = 2000;
    LayerMask cullingMask = kAllLayers;
    /// How far ahead each layer is drawn; 0 is as far as the far plane. The haze closes where
    /// layer 0 ends.
    std::array<float, kLayerCount> layerDistances{};
    /// A higher order is drawn later, and so is the one seen.
    int order = 0;
    Color background = kBlack;
    /// Drawn into in place of the screen. Made by `MakeTarget`.
    TexturePtr target;

    /// The live screen camera that is seen, or empty.
    static Ref<Camera> Main();
    /// A texture for `target`, which materials and the interface can show like any other.
    static TexturePtr MakeTarget(IVec2 size);

    /// Draws the world as it stands now into `target`, whether or not the camera is live.
    void RenderNow();

    /// Of the target, or else of the screen.
    IVec2 PixelSize() const;
    /// From (0, 0) at the bottom left to (1, 1); z is the distance ahead, negative behind.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// Whether the box reaches into the frustum. Masks and layer distances play no part.
    bool Sees(const Bounds& bounds) const;

    /// From the camera's own space to clip space.
    Mat4 ProjectionMatrix() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the width and height of the view at this distance ahead.
    Vec2 HalfExtentsAt(float distance) const;
};

}  // namespace platform
