/*
 * Blends, steps, wraps and compares numbers, vectors and rotations. Angles are in degrees outside
 * and radians only inside the calls to glm and the standard library. Directions pass through
 * NormalizeOrZero, whose exact zero for a degenerate vector is what AngleAxis and LookRotation
 * test for. The angle functions build on Repeat, which does the wrapping.
 */
#include "platform/core/Math.h"

#include <limits>

namespace platform {
namespace {

constexpr float kShortestLength = 1e-5f;

template <class Vector>
Vector NormalizeOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestLength ? v / length : Vector{0};
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product shrinks to nothing for parallel vectors, so a nearly vertical direction is
    // crossed with kRight instead of kUp.
    return Normalize(Cross(std::abs(direction.y) < 0.9f ? kUp : kRight, direction));
}

/// Rounding can leave a zero angle just below 0, which must not read back as 359.9999.
float ReadableAngle(double radians) {
    const float degrees = Degrees(static_cast<float>(radians));
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    // The ends may be in falling order: from 60 to 3, the value 31.5 gives 0.5.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

// Solves the spring exactly over the step rather than adding up small moves, so long frames stay
// stable. The caller keeps `velocity` between calls and passes it back unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothSeconds, float seconds) {
    const float omega = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-omega * seconds);
    const float offset = current - target;
    const float drift = (velocity + omega * offset) * seconds;
    velocity = (velocity - omega * drift) * decay;
    const float nextOffset = (offset + drift) * decay;
    // Arriving exactly matters to callers that compare with the target.
    if (nextOffset * offset < 0 || std::abs(nextOffset) + std::abs(velocity) < 1e-7f) {
        velocity = 0;
        return target;
    }
    return target + nextOffset;
}

float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + std::copysign(maxStep, gap);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float gap = Distance(current, target);
    // The test for 0 prevents a division by zero when `maxStep` is negative.
    return gap <= maxStep || gap == 0 ? target : current + (target - current) * (maxStep / gap);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float gap = Angle(current, target);
    return gap <= maxDegrees || gap == 0 ? target : Slerp(current, target, maxDegrees / gap);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as a double, because a float cannot hold the largest int exactly.
    return static_cast<int>(
        std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, 0.001 at 1000, and stops shrinking below 1e-3, so
    // that values around 0 can still match.
    return std::abs(a - b) <= 1e-6f * std::max({1e-3f, std::abs(a), std::abs(b)});
}

bool Approximately(Vec3 a, Vec3 b) {
    // A float resolves about 0.06 mm at a kilometre from the origin.
    constexpr float kToleranceMetres = 5e-4f;
    return SqrDistance(a, b) < kToleranceMetres * kToleranceMetres;
}

bool Approximately(Quat a, Quat b) {
    return Angle(a, b) < 0.1f;
}

Vec2 Normalize(Vec2 v) {
    return NormalizeOrZero(v);
}

Vec3 Normalize(Vec3 v) {
    return NormalizeOrZero(v);
}

float Angle(Vec3 a, Vec3 b) {
    const float sine = Length(Cross(a, b));
    const float cosine = Dot(a, b);
    // atan2 needs no unit vectors and stays accurate near 0 and 180 degrees, where acos does not.
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Dropping the sign of w picks the shorter turn, so the result is at most 180. Inverse is a
    // conjugate, so both rotations must be of unit length.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor acts first.
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
    const glm::dvec3 right = axes[0];
    const glm::dvec3 up = axes[1];
    const glm::dvec3 forward = axes[2];
    // The horizontal length of the forward axis, which is the cosine of the pitch; near 0 the yaw
    // can no longer be read from that axis.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ReadableAngle(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-4) return {pitch, ReadableAngle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ReadableAngle(std::atan2(forward.x, forward.z)),
            ReadableAngle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalize(axis);
    return axis == Vec3{0} ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalize(forward);
    if (forward == Vec3{0}) return kNoRotation;
    const Vec3 right = Normalize(Cross(up, forward));
    // `up` runs along `forward` or is zero, so it cannot settle the roll.
    if (right == Vec3{0}) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3{right, Cross(forward, right), forward}));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalize(from);
    to = Normalize(to);
    const float cosine = Dot(from, to);
    // For opposite directions both parts of the quaternion below vanish, so a half turn about some
    // perpendicular axis stands in.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalizing halves the angle: at 90 degrees w and the axis part are both 1 long, and become
    // 0.707, the cosine and sine of 45. A zero vector gives no rotation.
    return glm::normalize(Quat{1 + cosine, Cross(from, to)});
}

Quat YawOnly(Quat rotation) {
    return AngleAxis(ToEuler(rotation).y, kUp);
}

}  // namespace platform
