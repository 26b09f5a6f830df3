#pragma once

#include <span>

#include "content/sound/Sounds.h"
#include "content/sound/synth/Signal.h"

namespace content::synth {

enum class Playing { Once, Looped };

/// How one effect is made, and how loud it is.
struct Effect {
    Sound sound;
    /// Of full scale. Music under play peaks at 0.21, which leaves room for any one effect over it.
    float peak;
    Signal (*make)(int variation);
    Playing playing = Playing::Once;
    int variations = 1;
};

std::span<const Effect> InterfaceEffects();
std::span<const Effect> PeopleEffects();
std::span<const Effect> WeaponEffects();
std::span<const Effect> VehicleEffects();

}  // namespace content::synth
