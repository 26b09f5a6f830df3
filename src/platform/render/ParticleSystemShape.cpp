/*
 * Measures and draws the particles as one quad each. `WorldBounds` gives a box with room for every
 * quad, and `AppendShape` builds the quads for one view, so a system seen by two cameras is built
 * for each. Both take a particle's size from `SizeOf`, and both apply the object's matrix only to
 * local particles.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/render/view/ShapeBuffer.h"
#include "platform/render/view/View.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// A particle fades out as it comes this near, in its own sizes: it would fill the screen, which
/// hides the game and is slow to draw.
constexpr float kGoneAtSizes = 0.5f;
constexpr float kWholeAtSizes = 1.2f;

}  // namespace

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {};
    Bounds bounds;
    float largest = 0;
    for (const Particle& particle : particles) {
        bounds.Include(particle.position);
        largest = std::max(largest, SizeOf(particle));
    }
    const bool stretched = settings.facing == ParticleSettings::Facing::Stretched;
    // A full size covers a square turned to any angle, whose corners lie about 0.7 sizes out. A
    // stretched quad also reaches `lengthScale` sizes ahead: size 0.5 and length 2 give 1.5.
    const float margin = largest * (stretched ? 1 + std::abs(settings.lengthScale) : 1);
    bounds = {bounds.min - margin, bounds.max + margin};
    return IsLocal() ? bounds.Transformed(Owner().LocalToWorld()) : bounds;
}

void ParticleSystem::AppendShape(const View& view, ShapeBuffer& shapes) const {
    using Facing = ParticleSettings::Facing;
    const Mat4 toWorld = IsLocal() ? Owner().LocalToWorld() : Mat4{1};
    // The x axis alone sets the size, as it does in `Emit` for world particles, whose matrix here
    // is the identity.
    const float scale = Length(Vec3{toWorld[0]});
    const Vec3 right = settings.facing == Facing::Level ? kRight : view.Right();
    const Vec3 up = settings.facing == Facing::Level ? kForward : view.Up();

    for (const Particle& particle : particles) {
        const Vec3 position{toWorld * Vec4{particle.position, 1}};
        const float size = SizeOf(particle) * scale;
        Color color =
            particle.color * settings.colorOverLife.Evaluate(particle.age / particle.lifetime);
        if (settings.facing == Facing::Camera && view.IsPerspective()) {
            // A particle of size 2 is gone at a depth of 1, half faded at 1.7 and whole at 2.4.
            color.a *=
                InverseLerp(kGoneAtSizes * size, kWholeAtSizes * size, view.DepthOf(position));
        }
        if (color.a <= 0 || size <= 0) continue;

        if (settings.facing == Facing::Stretched) {
            const Vec3 along = Normalize(Vec3{toWorld * Vec4{particle.heading, 0}});
            // At right angles to both the motion and the line to the eye, so that the strip shows
            // its broad side.
            const Vec3 across = Normalize(Cross(along, view.TowardsEye(position)));
            const Vec3 halfLength = along * (size * settings.lengthScale / 2);
            // Centred half a length ahead, which leaves the particle itself at the tail end.
            shapes.AddQuad(position + halfLength, halfLength, across * (size / 2), color,
                           settings.uv);
        } else {
            const float cosine = std::cos(Radians(particle.angle)) * size / 2;
            const float sine = std::sin(Radians(particle.angle)) * size / 2;
            shapes.AddQuad(position, right * cosine + up * sine, up * cosine - right * sine, color,
                           settings.uv);
        }
    }
}

// The division needs a lifetime above 0. `Advance` sees to that by removing each particle whose
// age has reached its lifetime, even at birth.
float ParticleSystem::SizeOf(const Particle& particle) const {
    if (settings.sizeOverLife.IsEmpty()) return particle.size;
    return particle.size * settings.sizeOverLife.Evaluate(particle.age / particle.lifetime);
}

}  // namespace platform
