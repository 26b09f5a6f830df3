#pragma once

#include <vector>

#include "platform/core/Curve.h"

namespace content::synth {

inline constexpr int kSampleRate = 32000;
inline constexpr float kTurn = 2 * platform::kPi;

int SamplesIn(float seconds);

/// A value over the seconds of a sound: a constant, or `{{time, value}, ...}`.
struct Contour : platform::Curve {
    Contour(float constant) : Keyed({{0, constant}}) {}
    Contour(std::initializer_list<Key> keys) : Keyed(keys) {}
};

/// One channel of sound in the making. Every treatment works in place and can be chained.
class Signal {
public:
    explicit Signal(float seconds = 0) : samples(SamplesIn(seconds)) {}

    std::vector<float> samples;

    int Size() const { return static_cast<int>(samples.size()); }
    float Seconds() const { return static_cast<float>(Size()) / kSampleRate; }
    float Peak() const;

    /// Mixes `other` in from `at` seconds on, and grows to hold it.
    Signal& Add(const Signal& other, float gain = 1, float at = 0);
    Signal& Gain(float gain);
    Signal& Normalise(float peak = 1);
    /// Scales it so that its first `seconds` have a mean power of 1.
    Signal& Level(float seconds);

    Signal& Shape(const Contour& gain);
    /// Rises for `attack` seconds, then dies away over what remains.
    Signal& Strike(float attack = 0.001f);
    Signal& Fade(float inSeconds, float outSeconds);
    /// Dips by `depth`, from 0 to 1, `hz` times a second.
    Signal& Tremolo(float hz, float depth);
    /// Multiplies it by `by`, which is at least as long.
    Signal& Modulate(const Signal& by);

    Signal& LowPass(const Contour& hz, float resonance = 0.707f);
    Signal& HighPass(const Contour& hz, float resonance = 0.707f);
    /// The centre of the band passes unchanged.
    Signal& BandPass(const Contour& hz, float resonance = 1);
    /// Overloads it softly, up to a peak of 1. An `amount` of 1 is gentle, 5 is harsh.
    Signal& Drive(float amount);

    /// Only what a room gives back, dying away over `seconds`. Two `size`s make a stereo pair.
    Signal Reflections(float seconds, float size = 1) const;
    Signal& Reverb(float wet, float seconds) { return Add(Reflections(seconds), wet); }

    /// Keeps its last `seconds`, blended so that they repeat without a seam. What came before
    /// them lets the filters settle, and must last `kLoopLeadIn`.
    Signal& KeepLoop(float seconds);
    /// Cuts it at `seconds`, and lets what rings on beyond sound over its start.
    Signal& WrapAround(float seconds);

    static constexpr float kLoopLeadIn = 0.25f;

private:
    enum class Band { Low, Middle, High };

    Signal& Filter(Band band, const Contour& hz, float resonance);
};

}  // namespace content::synth
