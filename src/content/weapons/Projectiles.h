#pragma once

#include "character/projectiles/BulletObject.h"
#include "game/Prelude.h"

namespace content::projectiles {

Corvane::BulletObject Grenade();
Corvane::BulletObject Rocket();

// The pooled objects.
void BuildGrenade(Object& root);
void BuildRocket(Object& root);
void BuildTankShell(Object& root);

/// The ribbon that shows where a grenade will fly.
Recipe ArcPreview();

}  // namespace content::projectiles
