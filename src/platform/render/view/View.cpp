/*
 * Takes a camera's pose and projection once and answers from that copy what is seen and how large.
 * Both constructors end up in Aim, which derives the axes, the clip matrix and the side planes
 * from the pose; the tests then work on offsets from the eye. Shows puts the rules together, from
 * the cheap layer test to the frustum and the draw range.
 */
#include "platform/render/view/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Object.h"

namespace platform {

View::View(const Camera& camera)
    : eye(camera.Owner().WorldPose()),
      nearPlane(camera.nearPlane),
      farPlane(camera.farPlane),
      mask(camera.cullingMask),
      perspective(camera.projection == Camera::Projection::Perspective) {
    const Mat4 projection = camera.ProjectionMatrix();
    Aim(projection);
    // The projection's second diagonal entry is 2 over the height seen at a depth of 1 m, or at
    // any depth if orthographic. At 60 degrees and 1080 pixels it is 1.732, which gives about
    // 0.00107 m.
    pixelSize = 2 / (projection[1][1] * static_cast<float>(camera.PixelSize().y));
    // A layer distance of 0 or less means the far plane, and no layer reaches beyond that.
    std::ranges::transform(camera.layerDistances, reaches.begin(), [this](float distance) {
        return distance > 0 ? std::min(distance, farPlane) : farPlane;
    });
}

View::View(const Pose& eye, Vec3 size) : eye(eye), farPlane(size.z) {
    Aim(glm::orthoLH_NO(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2, nearPlane, farPlane));
    reaches.fill(farPlane);
}

Vec3 View::TowardsEye(Vec3 point) const {
    return perspective ? Normalize(eye.position - point) : -forward;
}

float View::PixelSizeAt(Vec3 point) const {
    // The near plane is the least depth used, so a point beside or behind the eye gets no zero or
    // negative size.
    return perspective ? pixelSize * std::max(DepthOf(point), nearPlane) : pixelSize;
}

bool View::Shows(const Renderer& renderer, Bounds& bounds) const {
    const int layer = renderer.Owner().Layer();
    if (!HasLayer(layer) || !renderer.SharedMaterial()) return false;
    bounds = renderer.WorldBounds();
    if (bounds.IsEmpty()) return false;
    // A backdrop skips the frustum and the draw range, but still needs its layer and bounds that
    // are not empty.
    if (renderer.SharedMaterial()->backdrop) return true;
    return Sees(bounds, ReachOf(layer)) && InDrawRange(renderer, bounds);
}

bool View::InDrawRange(const Renderer& renderer, const Bounds& bounds) const {
    const Renderer::DrawRange& range = renderer.drawRange;
    const Vec3 point = range.anchor ? renderer.Owner().ToWorldPoint(*range.anchor)
                                    : bounds.ClosestPoint(eye.position);
    const float distance = Distance(point, eye.position);
    // The range excludes its far end, so of two ranges 0 to 20 and 20 to 50 with the same anchor,
    // exactly one holds at 20 m.
    return distance >= range.from && distance < range.to;
}

void View::Aim(const Mat4& projection) {
    right = eye.rotation * kRight;
    up = eye.rotation * kUp;
    forward = eye.rotation * kForward;
    // Only the rotation is undone here. The eye's position is subtracted beforehand, which keeps
    // precision far from the world's origin.
    offsetToClip = projection * glm::mat4_cast(Inverse(eye.rotation));
    const Mat4 rows = glm::transpose(offsetToClip);
    // A point is inside while x and y lie between -w and w, so each sum or difference of rows is a
    // plane that is positive inside. The planes are not of unit length, which is enough for the
    // test of sign in Sees.
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
}

bool View::Sees(const Bounds& bounds, float reach) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 centre = bounds.Centre() - eye.position;
    const Vec3 half = bounds.Size() * 0.5f;
    const float depth = Dot(centre, forward);
    const float halfDepth = Dot(half, glm::abs(forward));
    if (depth + halfDepth < nearPlane || depth - halfDepth > reach) return false;
    return std::ranges::all_of(sides, [&](const Vec4& side) {
        const Vec3 normal{side};
        // Tests the corner farthest along the plane's normal, so a box is rejected only when it is
        // wholly outside one plane. A box near an edge of the frustum may pass without being
        // visible.
        return Dot(centre, normal) + side.w + Dot(half, glm::abs(normal)) >= 0;
    });
}

}  // namespace platform
