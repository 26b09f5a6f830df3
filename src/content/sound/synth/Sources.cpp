/*
 * Generates sounds from two roots, the oscillator `Tone` and the seeded `Noise`, and shapes them
 * with the treatments of `Signal`. `Pluck` feeds a short burst of both back into itself, while
 * struck and airy sounds are filtered noise, decaying sines or a mix. `Scatter` takes another
 * generator as its grain and strews copies of it. Random numbers come from generators seeded by
 * the arguments, so equal calls give equal sounds.
 */
#include "content/sound/synth/Sources.h"

#include <cmath>

#include "platform/core/Random.h"

namespace content::synth {
namespace {

using platform::RandomGenerator;

constexpr int kPitchControlSamples = 16;

/// What rounds off a jump at phase 0, over the sample on either side of it.
float EdgeCorrection(float phase, float step) {
    // `step` is the share of a cycle that one sample covers. At phase 0 the saw's -1 minus a
    // correction of -1 gives 0, and just before the jump 1 - 1 gives 0 too, so the wave passes
    // through the middle.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

float SawAt(float phase, float step) {
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

float WaveAt(Wave wave, float phase, float step) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
        case Wave::Square:
            // Two saws half a cycle apart cancel their slopes and leave the jumps, already
            // rounded: at phase 0.25 it is -0.5 - 0.5 = -1, at 0.75 it is 1.
            return SawAt(phase, step) - SawAt(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
        case Wave::Saw: return SawAt(phase, step);
    }
    return 0;
}

}  // namespace

float HzOfNote(float note) {
    return 440 * std::exp2((note - 69) / 12);
}

Signal Tone(Wave wave, float seconds, const Contour& hz, Vibrato vibrato) {
    Signal tone(seconds);
    double phase = 0;
    float step = 0;
    for (int i = 0; i < tone.Size(); ++i) {
        if (i % kPitchControlSamples == 0) {
            const float time = static_cast<float>(i) / kSampleRate;
            const float sway = 1 + vibrato.depth * std::sin(kTurn * vibrato.hz * time);
            step = hz.Evaluate(time) * sway / kSampleRate;
        }
        tone.samples[i] = WaveAt(wave, static_cast<float>(phase), step);
        // Adding up steps, rather than multiplying time by pitch, keeps the wave unbroken when the
        // pitch moves. One subtraction is enough as long as `step` stays below 1.
        phase += step;
        if (phase >= 1) phase -= 1;
    }
    return tone;
}

Signal BentSine(float seconds, float hz, float ratio, const Contour& bend) {
    Signal tone = Tone(Wave::Sine, seconds, hz * ratio).Shape(bend);
    double phase = 0;
    for (float& sample : tone.samples) {
        // `sample` still holds the shaped second sine here, and serves as a phase offset in
        // radians before it is overwritten. Where `bend` is 0 a pure sine remains.
        sample = std::sin(kTurn * static_cast<float>(phase) + sample);
        phase += hz / kSampleRate;
        if (phase >= 1) phase -= 1;
    }
    return tone;
}

Signal Pluck(float seconds, float hz) {
    constexpr float kRingSeconds = 2.5f;
    const float period = kSampleRate / hz;
    const int whole = static_cast<int>(period);
    const float part = period - whole;
    // The loss per round trip: `hz * kRingSeconds` trips bring the string down to a thousandth.
    const float kept = std::pow(0.001f, 1 / (hz * kRingSeconds));
    // One period of a saw is the shape of a string pulled aside near its end; noise is the pick.
    Signal string = Tone(Wave::Saw, 1 / hz, hz).Add(Noise(1 / hz), 0.3f);
    string.samples.resize(SamplesIn(seconds));
    std::vector<float>& s = string.samples;
    // At 440 Hz the period is 72.73 samples, so `back(72)` blends the samples 72 and 73 back to
    // stay in tune. The weights on either side dull the highs each round. The start at `whole + 2`
    // keeps the furthest read at index 0.
    for (int i = whole + 2; i < string.Size(); ++i) {
        const auto back = [&](int by) { return s[i - by] * (1 - part) + s[i - by - 1] * part; };
        s[i] += kept * (0.1f * back(whole - 1) + 0.8f * back(whole) + 0.1f * back(whole + 1));
    }
    return string.HighPass(hz / 2);
}

Signal Noise(float seconds, int seed) {
    Signal noise(seconds);
    // The factor of 1000 keeps seeds from 0 to 999 apart between lengths; `Flutter` adds 500 so as
    // not to repeat the plain noise of its own seed.
    RandomGenerator random(noise.Size() * 1000ull + seed);
    for (float& sample : noise.samples) sample = random.Float(-1, 1);
    return noise;
}

Signal Flutter(float seconds, float hz, int seed) {
    Signal flutter = Noise(seconds, seed + 500).LowPass(hz).Normalise();
    for (float& sample : flutter.samples) sample = platform::Clamp01(0.5f + sample * 0.8f);
    return flutter;
}

Signal Thump(float seconds, float hz) {
    return Tone(Wave::Sine, seconds, {{0, hz * 3}, {seconds / 8, hz * 1.3f}, {seconds / 2, hz}})
        .Strike();
}

Signal Tap(float seconds, float hz, int seed) {
    return Noise(seconds, seed).BandPass(hz, 1.5f).Strike().Normalise();
}

Signal Clang(float seconds, float hz) {
    Signal clang = Tap(0.015f, hz * 2);
    for (const float ratio : {1.0f, 1.58f, 2.37f, 3.11f}) {
        // Partials too near half the sample rate would fold back as false pitches. At 5000 Hz the
        // ratio 3.11 gives 15550 Hz and is left out.
        if (hz * ratio < 0.45f * kSampleRate)
            clang.Add(Tone(Wave::Sine, seconds / std::sqrt(ratio), hz * ratio).Strike(),
                      0.5f / ratio);
    }
    return clang.Normalise();
}

Signal Chime(float seconds, float hz) {
    return Tone(Wave::Sine, seconds, hz)
        .Strike(0.002f)
        .Add(Tone(Wave::Sine, seconds / 2, hz * 2).Strike(0.002f), 0.3f)
        .Add(Tone(Wave::Sine, seconds / 5, hz * 4.02f).Strike(), 0.15f);
}

Signal Whoosh(float seconds, const Contour& hz, int seed) {
    return Noise(seconds, seed).BandPass(hz, 2).Fade(seconds * 0.4f, seconds * 0.6f).Normalise();
}

Signal Scatter(Signal (*grain)(float seconds, float hz), int count, float seconds, float hz,
               int seed) {
    RandomGenerator random(count * 1000ull + seed);
    Signal scatter;
    for (int i = 0; i < count; ++i) {
        // Each grain falls at random within its own slot, and squaring the share widens the gaps.
        // With 4 grains over 2 s, mid-slot shares of 0.125, 0.375, 0.625 and 0.875 start at about
        // 0.03, 0.28, 0.78 and 1.53 s.
        const float share = (i + random.Value()) / count;
        const float length = random.Float(0.04f, 0.14f);
        const float pitch = hz * random.Float(0.65f, 1.45f);
        scatter.Add(grain(length, pitch), 1 - 0.85f * share, share * share * seconds);
    }
    return scatter.Normalise();
}

}  // namespace content::synth
