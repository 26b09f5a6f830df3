#pragma once

#include "content/clips/Grips.h"

/// The weapons as characters hold them. Every character makes one of each, so they stay small.
namespace content::held {

/// What a shot looks like.
struct Discharge {
    float flashMetres = 0.25f;
    int tracers = 1;
    bool smokes = false;
    bool ejectsCases = true;
};

/// The fists and the eye laser: only a source of sounds.
Recipe Nothing(std::string name);
Recipe Gun(std::string name, int id, const grips::Grip& grip, Discharge discharge);
Recipe SniperRifle();
Recipe Grenade();
Recipe RocketLauncher();
Recipe FlameThrower();
Recipe Minigun();

}  // namespace content::held
