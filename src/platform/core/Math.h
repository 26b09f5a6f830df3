#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

/// Metres and degrees, in a left-handed space: x right, y up, z forward. Positive yaw turns +z
/// towards +x and positive pitch points the nose down. Vectors start as zero, rotations as none.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// Every blend clamps its factor to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// The short way round, at a speed that is not quite even. Cheaper than Slerp.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two ends, clamped to [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Lerp that starts and ends gently.
float SmoothStep(float from, float to, float t);
/// One step of a critically damped spring that arrives in about `smoothSeconds`.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float seconds);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
/// Halves go to the even neighbour.
int RoundToInt(float value);

bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(Quat a, Quat b);

inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
/// A vector too short to have a direction gives zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
/// `v` without its height.
inline Vec3 Level(Vec3 v) {
    return {v.x, 0, v.z};
}
/// Unsigned, in degrees; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);

/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(float pitch, float yaw, float roll);
inline Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}
/// Pitch, yaw and roll, each in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z along `forward` and +y as near to `up` as it can. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into the other.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
/// `rotation` without its pitch and roll.
Quat YawOnly(Quat rotation);

}  // namespace platform
