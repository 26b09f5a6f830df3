#pragma once

#include "game/Prelude.h"

/// The effects that play once. Each adds its particles to a dormant object.
namespace content::bursts {

// These start when their object is switched on.

/// A fireball about `radius` metres wide on each side, with smoke, sparks and a shock wave.
void AddExplosion(Object& object, float radius);
void AddBanknotes(Object& object);
void AddConfetti(Object& object);
void AddSplinters(Object& object);

// These wait for `Play`, and point along +z.

void AddHitPuff(Object& object);
void AddRicochet(Object& object);
/// `size` is the width of the flash in metres.
void AddMuzzleFlash(Object& object, float size);
void AddGunSmoke(Object& object, float size);

}  // namespace content::bursts
