#pragma once

#include "content/sound/synth/Signal.h"

namespace content::synth {

/// The three lowest resonances of a man's mouth, in Hz.
struct Vowel {
    float first, second, third;
};

inline constexpr Vowel kAh{760, 1180, 2550};
inline constexpr Vowel kEh{560, 1780, 2500};
inline constexpr Vowel kEe{320, 2200, 2950};
inline constexpr Vowel kOh{500, 860, 2450};
inline constexpr Vowel kOo{340, 800, 2300};
inline constexpr Vowel kUh{620, 1150, 2400};

/// One breath of voice, in which the mouth moves from one vowel to another.
struct Syllable {
    float seconds;
    Vowel from, to;
    float startHz, peakHz, endHz;
    float rasp = 0.2f;  ///< From 0 to 1.
    float waver = 0.01f;
};

/// Who speaks, in proportion to a man.
struct Throat {
    float pitch = 1;
    float resonance = 1;
};

Signal Utter(const Syllable& syllable, Throat throat = {});

}  // namespace content::synth
