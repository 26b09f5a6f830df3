#include "platform/scene/Object.h"

namespace platform {
namespace {

/// A flattened axis has no way back, and gives 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

void Object::SetLocalPose(const Pose& pose) {
    if (pose.position == local.position && pose.rotation == local.rotation) return;
    local = pose;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Vec3 Object::Scale() const {
    if (stale) UpdateWorldPose();
    return worldScale;
}

Mat4 Object::LocalToWorld() const {
    const glm::mat3 axes = glm::mat3_cast(Rotation());
    return {Vec4{axes[0] * worldScale.x, 0}, Vec4{axes[1] * worldScale.y, 0},
            Vec4{axes[2] * worldScale.z, 0}, Vec4{world.position, 1}};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->ToLocalPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation);
}

void Object::SetWorldPose(const Pose& pose) {
    if (!parent) return SetLocalPose(pose);
    SetLocalPose({parent->ToLocalPoint(pose.position),
                  glm::normalize(Inverse(parent->Rotation()) * pose.rotation)});
}

void Object::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalize(point - Position());
    if (direction != Vec3{0}) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToWorldPoint(Vec3 localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (worldScale * localPoint);
}

Vec3 Object::ToLocalPoint(Vec3 worldPoint) const {
    const Pose& pose = WorldPose();
    return Unscale(Inverse(pose.rotation) * (worldPoint - pose.position), worldScale);
}

void Object::MarkMoved() {
    // Everything below a stale object is stale already.
    if (std::exchange(stale, true)) return;
    TellWatchers(Component::Change::Moved);
    for (Object* child : children) child->MarkMoved();
}

void Object::UpdateWorldPose() const {
    if (parent) {
        world.position = parent->ToWorldPoint(local.position);
        world.rotation = parent->world.rotation * local.rotation;
        worldScale = parent->worldScale * localScale;
    } else {
        world = local;
        worldScale = localScale;
    }
    stale = false;
}

}  // namespace platform
