#pragma once

#include "content/sound/synth/Signal.h"

namespace content::synth {

enum class Instrument {
    Brass,
    Flute,
    Guitar,
    Keys,
    Mallets,
    Organ,
    Pad,
    SynthLead,
    SynthPluck,
    FingerBass,
    SynthBass,
};

enum class Drum { Kick, Snare, Rim, Hat, OpenHat, HighTom, LowTom, Crash };

/// A note held for `seconds`, and its release. All instruments play equally loud.
Signal PlayNote(Instrument instrument, int note, float seconds);
/// Peaks at 1.
const Signal& PlayDrum(Drum drum);

}  // namespace content::synth
