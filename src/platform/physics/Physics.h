#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/Fwd.h"
#include "platform/core/Geometry.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"

namespace platform {

enum class Triggers { Ignore, Include };

struct RayHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Object> object;  ///< The collider's.
    Ref<Body> body;      ///< Empty for scenery.
};

/// Two solid colliders touch; told from the side of whoever gets the notice.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Ref<Object> otherObject;  ///< The object of the other's body, or without one the collider's.
    Ref<Body> otherBody;
    Vec3 point{0};
    Vec3 normal{0};            ///< Away from the other.
    Vec3 relativeVelocity{0};  ///< The other's less one's own, before the impact.
    Vec3 impulse{0};           ///< What one's own side took in this step, in newton-seconds.
};

/// Questions to the physics scene. They see what was moved or switched earlier in the same frame.
/// A cast skips a collider that it starts inside, and misses if its distance is not positive or its
/// direction, which need not be of unit length, is zero. Results come in a repeatable order.
class Physics {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    static std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance,
                                         LayerMask mask, Triggers triggers = Triggers::Ignore);
    static std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask,
                                          Triggers triggers = Triggers::Ignore);
    static std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                            float distance, LayerMask mask,
                                            Triggers triggers = Triggers::Ignore);
    /// One hit for each collider on the way, as many as fit, in no order. Returns their number.
    static int SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                             std::span<RayHit> hits, LayerMask mask,
                             Triggers triggers = Triggers::Ignore);
    /// A ray in the x-y plane, against the colliders as they cut that plane.
    static std::optional<RayHit> Raycast2D(Vec2 origin, Vec2 direction, float distance,
                                           LayerMask mask);

    static std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask,
                                                    Triggers triggers = Triggers::Ignore);
    static std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation,
                                                 LayerMask mask,
                                                 Triggers triggers = Triggers::Ignore);

    /// Whether colliders of the two layers touch and trigger each other. All do at first.
    static void SetLayersCollide(int first, int second, bool collide);
};

}  // namespace platform
