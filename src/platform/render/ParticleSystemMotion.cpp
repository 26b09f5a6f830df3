/*
 * Moves particles, launches new ones and gathers their hits. In each step `Advance` calls `Move`
 * for the particles there are, then `RunCycle`, which launches the stream and the bursts through
 * `Emit`, and at the end `ReportHits`. Positions and velocities stay in the system's space, so
 * whatever meets physics is converted on the way in and out. Hits wait in `collisions` and
 * `hitObjects` until the report, so that no listener runs in the middle of a move.
 */
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

// A duration below this, even 0, counts as this, so that the cycle time has a length to wrap by.
constexpr float kShortestCycleSeconds = 0.01f;
/// An emitter that moves further in a frame has been put somewhere else, and leaves no streak.
constexpr float kLongestStreakMetres = 5;
/// A particle that bounces starts this far off the surface.
constexpr float kClearanceMetres = 0.01f;

/// A point in the unit disc of the x-y plane.
Vec3 InDisc(RandomGenerator& random) {
    // The root spreads points evenly by area: the inner quarter of the disc reaches out to radius
    // 0.5, the root of 0.25.
    const float radius = std::sqrt(random.Value());
    const float angle = random.Float(0, 2 * kPi);
    return Vec3{std::cos(angle), std::sin(angle), 0} * radius;
}

}  // namespace

void ParticleSystem::Move(Particle& particle, float seconds) {
    const Vec3 gravity =
        IsLocal() ? Owner().ToLocalDirection(Physics::kGravity) : Physics::kGravity;
    particle.velocity += gravity * (settings.gravity * seconds);
    // Dividing slows a particle without ever turning it round, however long the frame: a drag of 2
    // over 0.5 seconds halves the velocity.
    particle.velocity /= 1 + settings.drag * seconds;
    const Vec3 from = particle.position;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
    if (settings.collisionMask != 0) Collide(particle, from);
    if (settings.facing == ParticleSettings::Facing::Stretched) {
        const Vec3 heading = Normalize(particle.velocity);
        // A particle at rest keeps its last heading, so that a stretched one still has a direction
        // to be drawn along.
        if (heading != Vec3{0}) particle.heading = heading;
    }
}

void ParticleSystem::Collide(Particle& particle, Vec3 from) {
    const auto inWorld = [this](Vec3 point) {
        return IsLocal() ? Owner().ToWorldPoint(point) : point;
    };
    // Tests the whole path of this step, not just its end, so that a fast particle does not skip a
    // thin collider.
    const auto hit =
        Physics::Linecast(inWorld(from), inWorld(particle.position), settings.collisionMask);
    if (!hit) return;

    const Ref<Object> other = hit->body ? Ref<Object>{hit->body->Owner()} : hit->object;
    // Each object is listed once, however many particles hit it, while `collisions` gets an entry
    // for every hit.
    if (std::ranges::find(hitObjects, other) == hitObjects.end()) hitObjects.push_back(other);
    const Vec3 velocity =
        IsLocal() ? Owner().ToWorldDirection(particle.velocity) : particle.velocity;
    collisions.push_back({.intersection = hit->point,
                          .normal = hit->normal,
                          .velocity = velocity,
                          .collider = hit->collider,
                          .object = other});
    if (settings.bounce <= 0) {
        // Old enough for `Advance` to remove it in this same step. It is not erased here, because
        // the caller may be looping over `particles`.
        particle.age = particle.lifetime;
        return;
    }
    const Vec3 point = hit->point + hit->normal * kClearanceMetres;
    const Vec3 normal = IsLocal() ? Owner().ToLocalDirection(hit->normal) : hit->normal;
    particle.position = IsLocal() ? Owner().ToLocalPoint(point) : point;
    // With a bounce of 0.5, a velocity of (0, -4, 0) on level ground becomes (0, 2, 0). The entry
    // in `collisions` keeps the velocity from before.
    particle.velocity = glm::reflect(particle.velocity, normal) * settings.bounce;
}

void ParticleSystem::RunCycle(float seconds) {
    const Vec3 origin = Owner().Position();
    if (std::exchange(fresh, false) || Distance(origin, lastOrigin) > kLongestStreakMetres) {
        lastOrigin = origin;
    }

    // A stream is spread over the frame's time and path, so that it has no clumps.
    if (settings.emitting) owed += std::max(settings.rate, 0.0f) * seconds;
    // Only whole particles leave and the rest is carried over: 0.4 owed plus 30 per second for 0.1
    // seconds makes 3.4, so 3 leave and 0.4 stays.
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Of 4 particles, the second left a quarter of the frame ago, from a quarter of the way
        // back to the last origin.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        Emit(Lerp(origin, lastOrigin, earlier), earlier * seconds);
    }
    lastOrigin = origin;

    const float duration = std::max(settings.duration, kShortestCycleSeconds);
    // `lastOrigin` is already the present origin here, and that is where bursts leave from.
    EmitBursts(cycleTime, cycleTime + seconds);
    cycleTime += seconds;
    if (cycleTime < duration) return;
    playing = settings.loop;
    cycleTime = Repeat(cycleTime, duration);
    // The start of the next cycle falls in this frame too. With a duration of 1, a step of 0.1
    // from 0.95 wraps to 0.05, and the bursts from 0 up to 0.05 go off now.
    if (playing) EmitBursts(0, cycleTime);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleSettings::Burst& burst : settings.bursts) {
        // The end is left out because the next step begins there; a burst on the border goes off
        // once.
        if (burst.time < from || burst.time >= to) continue;
        for (int i = 0; i < burst.count; ++i) Emit(lastOrigin, 0);
    }
}

void ParticleSystem::Emit(Vec3 origin, float age) {
    // Particles over the limit are lost, not put off. Those that died in this step still count, as
    // `Advance` removes them later.
    if (!settings.emitting || ParticleCount() >= settings.maxParticles) return;
    const Ray launch = PickLaunch();
    Particle particle{
        .position = launch.origin,
        .velocity = launch.direction * Pick(settings.speed),
        .heading = launch.direction,
        .color = settings.color,
        .size = settings.size * (1 + random.Float(-settings.sizeSpread, settings.sizeSpread)),
        .angle = Pick(settings.angle),
        .spin = Pick(settings.spin),
        .lifetime = Pick(settings.lifetime)};
    // In world space the object's scale and rotation are built in at birth. Local particles stay
    // unscaled and ignore `origin`, because the object's matrix is applied when they are drawn.
    if (!IsLocal()) {
        const Vec3 scale = Owner().Scale();
        particle.position = origin + Owner().ToWorldDirection(particle.position * scale);
        particle.velocity = Owner().ToWorldDirection(particle.velocity * scale);
        particle.heading = Owner().ToWorldDirection(particle.heading);
        particle.size *= std::abs(scale.x);
    }
    if (age > 0) Move(particle, age);
    particles.push_back(particle);
}

Ray ParticleSystem::PickLaunch() {
    using Shape = ParticleSettings::Shape;
    switch (settings.shape) {
        case Shape::Cone: {
            const Vec3 offset = InDisc(random);
            // The tilt grows with the distance from the axis: at 15 degrees, a point half way out
            // leans by 7.5. It comes from the unscaled offset, so a cone of radius 0 still
            // spreads.
            const float tilt = Radians(settings.coneAngle) * Length(offset);
            return {offset * settings.radius,
                    Normalize(offset) * std::sin(tilt) + kForward * std::cos(tilt)};
        }
        case Shape::Sphere:
        case Shape::Hemisphere: {
            Vec3 offset = random.InUnitSphere();
            if (settings.shape == Shape::Hemisphere) offset.z = std::abs(offset.z);
            return {offset * settings.radius, Normalize(offset)};
        }
        case Shape::Ring: {
            const Vec3 outwards = Normalize(InDisc(random));
            return {outwards * settings.radius, outwards};
        }
        case Shape::Box: break;
    }
    const Vec3 share{random.Value(), random.Value(), random.Value()};
    return {(share - 0.5f) * settings.boxSize, kForward};
}

void ParticleSystem::ReportHits() {
    // Both lists are emptied before anyone is told, and `reported` holds the hits for
    // `CollisionsWith` until the last listener is done.
    reported = std::exchange(collisions, {});
    for (const Ref<Object>& other : std::exchange(hitObjects, {})) {
        Owner().Notify([&other](Component& component) {
            // Checked for each component, because an earlier listener may have destroyed the
            // object.
            if (other) component.OnParticleHit(*other);
        });
    }
    reported.clear();
}

int ParticleSystem::CollisionsWith(const Object& other,
                                   std::vector<ParticleCollision>& into) const {
    into.clear();
    for (const ParticleCollision& collision : reported) {
        if (collision.object.Get() == &other) into.push_back(collision);
    }
    return static_cast<int>(into.size());
}

}  // namespace platform
