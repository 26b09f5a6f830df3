#pragma once

#include <vector>

#include "platform/core/Curve.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace platform {

/// How a particle system behaves. Any field may be changed while it plays.
struct ParticleSettings {
    /// All point along the object's forward axis. A sphere sends particles outwards, and so does a
    /// ring, within the object's x-y plane.
    enum class Shape { Cone, Sphere, Hemisphere, Box, Ring };
    enum class Space { World, Local };
    /// `Stretched` reaches from the particle along its motion; `Level` lies flat, as a ripple does.
    enum class Facing { Camera, Stretched, Level };

    /// Each particle draws its own value between the two.
    struct Range {
        float low = 0;
        float high = low;
    };

    struct Burst {
        float time = 0;  ///< Seconds into each cycle.
        int count = 0;
    };

    float duration = 1;  ///< Of one cycle, in seconds.
    bool loop = false;
    bool playOnEnable = false;
    /// While false the system plays on but adds no particle.
    bool emitting = true;
    float rate = 0;  ///< Particles per second.
    std::vector<Burst> bursts;
    int maxParticles = 200;

    Shape shape = Shape::Cone;
    float radius = 0;
    float coneAngle = 15;  ///< Degrees from the axis.
    Vec3 boxSize{1};
    Space space = Space::World;

    Range lifetime{1};
    Range speed{1};
    float size = 1;        ///< Metres across at birth. The object's scale applies to all lengths.
    float sizeSpread = 0;  ///< 0.2 gives sizes from 80% to 120%.
    Color color = kWhite;  ///< At birth.
    Range angle;           ///< Degrees at birth.
    Range spin;            ///< Degrees per second.
    float gravity = 0;     ///< 1 falls freely; below 0 rises.
    float drag = 0;        ///< Per second.
    /// Factors from 0 at birth to 1 at death. Empty ones change nothing.
    Curve sizeOverLife;
    Gradient colorOverLife;

    Facing facing = Facing::Camera;
    float lengthScale = 2;  ///< A stretched particle's length, in sizes.
    /// The piece of the material's texture that a particle shows.
    Rect uv{{0, 0}, {1, 1}};

    /// The layers whose colliders stop particles. `OnParticleHit` is told of the object of the
    /// body that was hit, or without one of the collider's, and `ParticleSystem::CollisionsWith`
    /// has each particle's hit.
    LayerMask collisionMask = 0;
    /// The share of its speed that a particle keeps in a hit. At 0 it dies there.
    float bounce = 0;
};

/// Where one particle hit a collider.
struct ParticleCollision {
    Vec3 intersection{0};
    Vec3 normal{0};
    /// The particle's, in the world, as it hit.
    Vec3 velocity{0};
    Ref<Collider> collider;
    /// What `OnParticleHit` is told of: the object of the collider's body, or without one the
    /// collider's own.
    Ref<Object> object;
};

/// Emits, moves and draws particles. They move whether or not anything is drawn, by random numbers
/// of their own. Disabling the system, or its object, stops it and removes its particles.
class ParticleSystem : public Renderer {
public:
    ParticleSettings settings;

    /// Without a material the particles are soft, blended, unlit dots.
    explicit ParticleSystem(ParticleSettings settings = {}, MaterialPtr material = {});

    // These four also reach the systems on the objects below this one.

    /// Starts the cycle afresh, so that every shot has its flash; a loop under way just goes on.
    /// Does nothing for a system that is switched off.
    void Play();
    /// Ends the cycle; the particles live out their lives.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// Whether a cycle is under way. False at once after `Stop`.
    bool IsPlaying() const;

    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// While `OnParticleHit` runs: replaces `into` with the hits on `other` that it is told of, one
    /// for each particle, and returns their number. At any other time there are none.
    int CollisionsWith(const Object& other, std::vector<ParticleCollision>& into) const;

    Bounds WorldBounds() const override;
    void AppendShape(const View& view, ShapeBuffer& shapes) const override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class Runner;

    /// Places and speeds are in the system's `space`.
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Vec3 heading = kForward;  ///< Where it last moved, or was sent.
        Color color;
        float size = 1;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 1;
    };

    /// This system and those below it.
    std::vector<Ref<ParticleSystem>> Family() const;
    void StartCycle();
    void Advance(float seconds);
    void Move(Particle& particle, float seconds);
    void Collide(Particle& particle, Vec3 from);
    void RunCycle(float seconds);
    void EmitBursts(float from, float to);
    void Emit(Vec3 origin, float age);
    Ray PickLaunch();
    float Pick(ParticleSettings::Range range) { return random.Float(range.low, range.high); }
    void ReportHits();
    bool IsLocal() const { return settings.space == ParticleSettings::Space::Local; }
    float SizeOf(const Particle& particle) const;

    RandomGenerator random{0};
    std::vector<Particle> particles;
    std::vector<Ref<Object>> hitObjects;
    /// Those since the last report, and then those of the report under way.
    std::vector<ParticleCollision> collisions;
    std::vector<ParticleCollision> reported;
    Vec3 lastOrigin{0};
    float cycleTime = 0;
    float owed = 0;  ///< The part of a particle that the rate has built up.
    bool playing = false;
    bool fresh = false;    ///< The cycle has not been advanced yet.
    bool running = false;  ///< On the runner's list.
};

}  // namespace platform
