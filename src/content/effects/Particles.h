#pragma once

#include "game/Prelude.h"
#include "platform/render/ParticleSystem.h"

namespace content {

/// The pictures that particles show. All are white or grey, and take the particle's colour.
enum class Speck { Puff, Flame, Star, Streak, Glow, Drop, Ring, Chip };

enum class Shine {
    Matt,    ///< Lit by the sky, so it darkens at night: smoke, dust, water.
    Bright,  ///< Its own colour, day and night: fire.
    Glare,   ///< Added to what is behind it.
};

ParticleSystem& AddParticles(Object& object, Speck speck, Shine shine, ParticleSettings settings);

/// White, and fading out from `share` of the life on.
Gradient FadeFrom(float share);
/// From white heat through yellow and orange to a last wisp of soot.
Gradient FireColors();

/// Turns an emitter, which sends along +z, to send upwards.
inline Quat Upwards() {
    return Euler(-90, 0, 0);
}

}  // namespace content
