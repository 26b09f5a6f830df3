/*
 * Answers casts and overlap queries against the current physics scene. Casts start from a `Sweep`
 * and overlaps from a probe `Volume`; both go through `SearchTrees`. A tree offers candidates by
 * their bounds, then the layer mask and the exact volume test decide. Rays are sphere casts of
 * radius zero.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/simulation/PhysicsScene.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// Stands in for an unlimited cast, in metres.
constexpr float kLongestCast = 100'000;

std::optional<Sweep> SweepOf(Vec3 origin, float radius, Vec3 direction, float distance) {
    const Vec3 unit = Normalize(direction);
    // Written as a negation so that a NaN distance is refused too. An infinite one passes and is
    // capped below.
    if (unit == Vec3{0} || !(distance > 0)) return {};
    return Sweep{origin, unit, std::min(distance, kLongestCast), std::max(radius, 0.0f)};
}

RayHit HitOn(const Fixture& fixture, const SweepHit& hit) {
    return {.point = hit.point,
            .normal = hit.normal,
            .distance = hit.distance,
            .collider = fixture.collider,
            .object = fixture.collider.Owner(),
            .body = fixture.GetBody()};
}

/// Brings the scene up to date, and hands `search` each tree that a query looks into.
template <class Search>
void SearchTrees(Triggers triggers, const Search& search) {
    PhysicsScene& scene = PhysicsScene::Current();
    // Must come before the search, or it would miss what moved earlier in the frame.
    scene.Sync();
    search(scene.solids);
    if (triggers == Triggers::Include) search(scene.sensors);
}

/// `onHit` may shorten the sweep.
template <class OnHit>
void Cast(const Sweep& sweep, LayerMask mask, Triggers triggers, const OnHit& onHit) {
    // The sweep is held by reference, so when `onHit` shortens it, both the tree walk and the
    // volume casts see the new length.
    SearchTrees(triggers, [&](const FixtureTree& tree) {
        tree.Along(sweep, [&](const Fixture& fixture) {
            if (!InMask(fixture.Layer(), mask)) return;
            if (const auto hit = fixture.GetVolume().Cast(sweep)) onHit(HitOn(fixture, *hit));
        });
    });
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, const Pose& pose, LayerMask mask,
                                   Triggers triggers) {
    Volume probe{shape, Volume::Form::Convex};
    // The probe has to be in place before its world bounds are read for the search.
    probe.MoveTo(pose);
    std::vector<Ref<Collider>> found;
    SearchTrees(triggers, [&](const FixtureTree& tree) {
        tree.Within(probe.WorldBounds(), [&](const Fixture& fixture) {
            if (InMask(fixture.Layer(), mask) && probe.Overlaps(fixture.GetVolume())) {
                found.emplace_back(fixture.collider);
            }
        });
    });
    return found;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                                       Triggers triggers) {
    return SphereCast(origin, 0, direction, distance, mask, triggers);
}

std::optional<RayHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // Two equal points give a distance of zero, and so a miss.
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RayHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                          LayerMask mask, Triggers triggers) {
    std::optional<Sweep> sweep = SweepOf(origin, radius, direction, distance);
    if (!sweep) return {};
    std::optional<RayHit> nearest;
    Cast(*sweep, mask, triggers, [&](const RayHit& hit) {
        // No comparison is needed, because each hit cuts the sweep to its own distance. On a sweep
        // of 10, a hit at 8 leaves 8 to search; one at 5 then replaces it, and one at 7 is out of
        // reach.
        nearest = hit;
        sweep->length = hit.distance;
    });
    return nearest;
}

int Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                           std::span<RayHit> hits, LayerMask mask, Triggers triggers) {
    // This sweep keeps its full length, so that colliders behind others are found as well.
    const std::optional<Sweep> sweep = SweepOf(origin, radius, direction, distance);
    if (!sweep) return 0;
    std::size_t count = 0;
    Cast(*sweep, mask, triggers, [&](const RayHit& hit) {
        // Once the span is full, further hits are dropped. Those kept are the first found, not the
        // nearest.
        if (count < hits.size()) hits[count++] = hit;
    });
    return static_cast<int>(count);
}

std::optional<RayHit> Physics::Raycast2D(Vec2 origin, Vec2 direction, float distance,
                                         LayerMask mask) {
    // Both z values are zero, which keeps the ray in the plane. Triggers are always included here.
    return Raycast(Vec3{origin, 0}, Vec3{direction, 0}, distance, mask, Triggers::Include);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 centre, float radius, LayerMask mask,
                                                  Triggers triggers) {
    // The half extents must equal the radius, since `Shape::BoundsAt` takes their difference as
    // the spine.
    const Shape sphere{.kind = Shape::Kind::Sphere, .halfExtents = Vec3{radius}, .radius = radius};
    return Overlap(sphere, {centre}, mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vec3 centre, Vec3 halfExtents, Quat rotation,
                                               LayerMask mask, Triggers triggers) {
    // The kind is left at its default, a box. Negative extents count as positive.
    return Overlap({.halfExtents = glm::abs(halfExtents)}, {centre, rotation}, mask, triggers);
}

void Physics::SetLayersCollide(int first, int second, bool collide) {
    PhysicsScene::Current().SetLayersCollide(first, second, collide);
}

}  // namespace platform
