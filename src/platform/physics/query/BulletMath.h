/*
 * Converts vectors and poses between the platform's types and Bullet's, component by component.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/Geometry.h"

/// Bullet's formulas hold in either handedness, so nothing is mirrored on the way.
namespace platform {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(pose.position)};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    // Here w goes first, while `btQuaternion` takes it last.
    return {FromBullet(transform.getOrigin()), Quat{glm::dquat{q.w(), q.x(), q.y(), q.z()}}};
}

inline bool IsSamePose(const Pose& a, const Pose& b) {
    // Compares exactly, with no tolerance. A quaternion and its negative count as different,
    // though they are the same turn.
    return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace platform
