#pragma once

#include <array>

#include "platform/Fwd.h"
#include "platform/core/Geometry.h"
#include "platform/core/LayerMask.h"

namespace platform {

/// What a camera takes in at one moment.
class View {
public:
    explicit View(const Camera& camera);
    /// An orthographic view of every layer, `size` metres wide, high and deep.
    View(const Pose& eye, Vec3 size);

    const Pose& Eye() const { return eye; }
    Vec3 Right() const { return right; }
    Vec3 Up() const { return up; }
    Vec3 Forward() const { return forward; }
    bool IsPerspective() const { return perspective; }
    /// From the world, taken relative to the eye, to clip space.
    const Mat4& OffsetToClip() const { return offsetToClip; }

    float DepthOf(Vec3 point) const { return Dot(point - eye.position, forward); }
    /// A unit vector from `point` against the line of sight.
    Vec3 TowardsEye(Vec3 point) const;
    /// The metres that one pixel covers at `point`.
    float PixelSizeAt(Vec3 point) const;
    /// How far ahead `layer` is drawn.
    float ReachOf(int layer) const { return reaches[layer]; }
    /// How far ahead anything is drawn.
    float Reach() const { return farPlane; }

    bool InFrustum(const Bounds& bounds) const { return Sees(bounds, farPlane); }
    /// Whether the renderer is drawn, by every rule. If so, `bounds` are its world bounds.
    bool Shows(const Renderer& renderer, Bounds& bounds) const;
    bool HasLayer(int layer) const { return InMask(layer, mask); }
    bool InDrawRange(const Renderer& renderer, const Bounds& bounds) const;

private:
    void Aim(const Mat4& projection);
    bool Sees(const Bounds& bounds, float reach) const;

    Pose eye;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 offsetToClip;
    /// The frustum's sides, relative to the eye, facing inwards.
    std::array<Vec4, 4> sides;
    std::array<float, kLayerCount> reaches;
    float nearPlane = 0;
    float farPlane;
    float pixelSize = 0;  ///< At a depth of 1 m.
    LayerMask mask = kAllLayers;
    bool perspective = false;
};

}  // namespace platform
