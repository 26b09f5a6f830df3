#pragma once

#include "game/Prelude.h"

class ObjectPooler;

namespace content {

/// Gives a dormant pooler every effect and projectile that the rules ask for by tag. "BigExpl",
/// "Expl", "Light", "News" and "Box" start by themselves, and the two explosions bring their sound.
void AddEffectPools(ObjectPooler& pooler);

/// The flames of a burning person, on a child of `model`. They wait for `Play`.
ParticleSystem& AddBodyFlames(Object& model);
/// Ripples and drops on a child, `height` above the origin. It starts off, and plays while it is
/// on.
Object& AddSwimSplash(Object& character, float height);

// Each of these is on a new child, and plays whenever that is active. Set `settings.playOnEnable`
// to false for one that waits for `Play`. At `size` 1 it suits a car's bonnet.

ParticleSystem& AddSmoke(Object& parent, Vec3 place, Color color, float size = 1);
/// Flames, with black smoke over them.
ParticleSystem& AddFire(Object& parent, Vec3 place, float size = 1);
/// A jet along the child's +z, `width` metres across: a jetpack's, a rocket's or the nitro's.
ParticleSystem& AddJetFlame(Object& parent, Vec3 place, Quat rotation, float width, Color color);

}  // namespace content
