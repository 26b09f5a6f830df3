/*
 * Maps between the world and a camera's picture, and keeps enabled cameras in the render scene's
 * list. The projection matrix and the point conversions both rest on HalfExtentsAt, so they agree
 * on field of view and aspect.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Screen.h"
#include "platform/render/view/RenderScene.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// Keeps a point in the camera's own plane from being projected to infinity.
constexpr float kLeastDepth = 1e-4f;

}  // namespace

Ref<Camera> Camera::Main() {
    Camera* seen = nullptr;
    for (Camera* camera : RenderScene::Current().cameras) {
        // Cameras that draw into a target are passed over. On equal order the one enabled last
        // wins; without a candidate the result is null.
        if (!camera->target && (!seen || camera->order >= seen->order)) seen = camera;
    }
    return seen;
}

TexturePtr Camera::MakeTarget(IVec2 size) {
    return std::make_shared<const Texture>(Texture{.size = size, .mipmaps = false});
}

void Camera::RenderNow() {
    const Ref<PictureMaker> maker = RenderScene::Current().pictureMaker;
    if (maker && target) maker->DrawIntoTarget(*this);
}

IVec2 Camera::PixelSize() const {
    return target ? target->size : Screen::Size();
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Owner().ToLocalDirection(point - Owner().Position());
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    // With a 90 degree view and a square picture, local (5, 0, 10) gives (0.75, 0.5, 10). The true
    // depth is returned, so a negative z tells that the point lies behind the camera.
    return {Vec2{local} / HalfExtentsAt(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    // Only x and y become pixels; z stays a depth.
    return WorldToViewport(point) * Vec3{Vec2{PixelSize()}, 1};
}

bool Camera::Sees(const Bounds& bounds) const {
    return View{*this}.InFrustum(bounds);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtentsAt(nearPlane);
    return projection == Projection::Perspective
               ? glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
               : glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

void Camera::OnEnable() {
    RenderScene::Current().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(RenderScene::Current().cameras, this);
}

Vec2 Camera::HalfExtentsAt(float distance) const {
    const Vec2 pixels{PixelSize()};
    const float half = projection == Projection::Perspective
                           ? std::tan(Radians(fieldOfView) / 2) * distance
                           : halfHeight;
    // The height is fixed and the width follows the picture: a half height of 5 at 1920 by 1080
    // gives about 8.89 across.
    return {half * pixels.x / pixels.y, half};
}

}  // namespace platform
