/*
 * Builds and treats mono sound held as a plain vector of floats at `kSampleRate`. Most treatments
 * rewrite `samples` in place and return the same signal, so the order of a chain is the order of
 * processing; `Reflections` instead fills a new signal and leaves its source alone. `Shape` and
 * `Filter` read their contours once per `kControlSamples`, while times in seconds become counts
 * through `SamplesIn`. `Normalise` and `Level` leave silence as it is, since no gain could raise
 * it.
 */
#include "content/sound/synth/Signal.h"

#include <array>
#include <cmath>
#include <numeric>

namespace content::synth {
namespace {

/// Contours are read once in so many samples.
constexpr int kControlSamples = 16;
/// Keeps a dying filter away from denormal numbers, which are very slow.
constexpr float kDenormalGuard = 1e-15f;
constexpr float kInaudible = 0.001f;
constexpr float kSeamSeconds = 0.03f;

constexpr std::array kEchoSeconds{0.0297f, 0.0371f, 0.0411f, 0.0437f, 0.0533f};
constexpr std::array kDiffusionSeconds{0.0051f, 0.0017f, 0.0113f};

float TimeOf(int sample) {
    return static_cast<float>(sample) / kSampleRate;
}

/// Adds the repeating echo between two walls, each round duller than the last.
void AddEchoes(const Signal& dry, float delaySeconds, float fadeSeconds, Signal& wet) {
    // The line feeds back once per delay, so this gain brings an echo down to `kInaudible` after
    // `fadeSeconds`, whatever the delay. For 0.0297 s and a fade of 1 s it is about 0.81 a round,
    // and some 34 rounds make 0.001.
    const float feedback = std::pow(kInaudible, delaySeconds / fadeSeconds);
    std::vector<float> line(SamplesIn(delaySeconds));
    std::size_t head = 0;
    float previous = 0;
    for (int i = 0; i < wet.Size(); ++i) {
        const float echo = line[head];
        const float input = i < dry.Size() ? dry.samples[i] : 0;
        // The slot is read above before it is overwritten here, which makes the delay one full
        // line. The weights 0.7 and 0.3 add up to 1, so low notes keep the fade time set by
        // `feedback`.
        line[head] = input + (echo * 0.7f + previous * 0.3f) * feedback + kDenormalGuard;
        previous = echo;
        wet.samples[i] += echo / kEchoSeconds.size();
        if (++head == line.size()) head = 0;
    }
}

/// Smears single echoes in time without colouring them.
void Diffuse(Signal& signal, float delaySeconds) {
    // A single 1 comes out as -0.6, then 0.64, 0.384 and so on, one line length apart, with equal
    // strength at every pitch. That balance needs the same factor in both places below.
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(SamplesIn(delaySeconds));
    std::size_t head = 0;
    for (float& sample : signal.samples) {
        const float stored = sample + line[head] * kFeedback;
        sample = line[head] - stored * kFeedback;
        line[head] = stored;
        if (++head == line.size()) head = 0;
    }
}

}  // namespace

int SamplesIn(float seconds) {
    // Rounds, because 0.03f lies slightly under 0.03 and truncation would make 959 samples of it,
    // not 960.
    return static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(const Signal& other, float gain, float at) {
    const int start = SamplesIn(at);
    const int count = other.Size();
    if (start + count > Size()) samples.resize(start + count);
    for (int i = 0; i < count; ++i) samples[start + i] += other.samples[i] * gain;
    return *this;
}

Signal& Signal::Gain(float gain) {
    for (float& sample : samples) sample *= gain;
    return *this;
}

Signal& Signal::Normalise(float peak) {
    const float present = Peak();
    return present > 0 ? Gain(peak / present) : *this;
}

Signal& Signal::Level(float seconds) {
    const int count = std::min(Size(), SamplesIn(seconds));
    const float energy =
        std::inner_product(samples.begin(), samples.begin() + count, samples.begin(), 0.0f);
    // Four samples of 0.5 have an energy of 1, so the gain is sqrt(4 / 1) = 2 and their mean power
    // becomes 1.
    return energy > 0 ? Gain(std::sqrt(count / energy)) : *this;
}

Signal& Signal::Shape(const Contour& gain) {
    float level = gain.Evaluate(0);
    float step = 0;
    for (int i = 0; i < Size(); ++i) {
        // Aims from the level reached so far at the contour's value one block ahead, so the gain
        // moves in straight lines without audible steps, and rounding errors do not pile up.
        if (i % kControlSamples == 0)
            step = (gain.Evaluate(TimeOf(i + kControlSamples)) - level) / kControlSamples;
        samples[i] *= level;
        level += step;
    }
    return *this;
}

Signal& Signal::Strike(float attack) {
    constexpr float kLevelAtEnd = 0.01f;
    const int start = SamplesIn(attack);
    // The factor per sample that leaves `kLevelAtEnd` at the last one; the closing fade takes that
    // remainder to 0, which avoids a click. `max` covers an attack as long as the sound.
    const float fall = std::pow(kLevelAtEnd, 1.0f / std::max(Size() - start, 1));
    float level = 1;
    for (int i = start; i < Size(); ++i) samples[i] *= level *= fall;
    return Fade(attack, Seconds() / 8);
}

Signal& Signal::Fade(float inSeconds, float outSeconds) {
    const int rise = std::min(SamplesIn(inSeconds), Size());
    const int fall = std::min(SamplesIn(outSeconds), Size());
    for (int i = 0; i < rise; ++i) samples[i] *= static_cast<float>(i) / rise;
    for (int i = 0; i < fall; ++i) samples[Size() - 1 - i] *= static_cast<float>(i) / fall;
    return *this;
}

Signal& Signal::Tremolo(float hz, float depth) {
    for (int i = 0; i < Size(); ++i)
        samples[i] *= 1 - depth * (1 - std::cos(kTurn * hz * TimeOf(i))) / 2;
    return *this;
}

Signal& Signal::Modulate(const Signal& by) {
    for (int i = 0; i < Size(); ++i) samples[i] *= by.samples[i];
    return *this;
}

Signal& Signal::LowPass(const Contour& hz, float resonance) {
    return Filter(Band::Low, hz, resonance);
}

Signal& Signal::HighPass(const Contour& hz, float resonance) {
    return Filter(Band::High, hz, resonance);
}

Signal& Signal::BandPass(const Contour& hz, float resonance) {
    return Filter(Band::Middle, hz, resonance);
}

/// A state-variable filter, which stays stable however fast its frequency moves.
Signal& Signal::Filter(Band band, const Contour& hz, float resonance) {
    // The tangent below runs off to infinity at half the sample rate, so tuning stops at 14400 Hz.
    constexpr float kHighestHz = 0.45f * kSampleRate;
    const float damping = 1 / resonance;
    float tunedHz = -1, slope = 0, scale = 0, middleState = 0, lowState = 0;
    for (int i = 0; i < Size(); ++i) {
        if (i % kControlSamples == 0) {
            const float wantedHz = std::min(hz.Evaluate(TimeOf(i)), kHighestHz);
            if (wantedHz != tunedHz) {
                tunedHz = wantedHz;
                slope = std::tan(platform::kPi * tunedHz / kSampleRate);
                scale = 1 / (1 + slope * (slope + damping));
            }
        }
        const float input = samples[i] + kDenormalGuard;
        const float high = (input - (damping + slope) * middleState - lowState) * scale;
        const float middle = slope * high + middleState;
        const float low = slope * middle + lowState;
        middleState = slope * high + middle;
        lowState = slope * middle + low;
        samples[i] = band == Band::Low ? low : band == Band::High ? high : middle * damping;
    }
    return *this;
}

Signal& Signal::Drive(float amount) {
    // The curve flattens more the further a sample exceeds 1, so the peak is set first. A sample
    // at half the peak ends at about 0.63 with an `amount` of 1, and at 0.95 with 5.
    Normalise(amount);
    for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
    return Normalise();
}

Signal Signal::Reflections(float seconds, float size) const {
    Signal wet(Seconds() + seconds * 0.7f);
    for (const float delay : kEchoSeconds) AddEchoes(*this, delay * size, seconds, wet);
    for (const float delay : kDiffusionSeconds) Diffuse(wet, delay * size);
    wet.Fade(0, seconds / 4);
    return wet;
}

Signal& Signal::KeepLoop(float seconds) {
    const int length = SamplesIn(seconds);
    const int seam = SamplesIn(kSeamSeconds);
    for (int i = 0; i < seam; ++i) {
        const int at = Size() - seam + i;
        // Blends the end into what came just before the kept part. The last weight is 1, so the
        // final sample becomes the one that precedes the first, and the repeat runs on. This reads
        // the lead-in, so the erase must come after.
        samples[at] = platform::Lerp(samples[at], samples[at - length], (i + 1.0f) / seam);
    }
    samples.erase(samples.begin(), samples.end() - length);
    return *this;
}

Signal& Signal::WrapAround(float seconds) {
    const int length = SamplesIn(seconds);
    // In a loop of 3 s, what rings at 6.5 s lands at 0.5 s, so a long tail can go round more than
    // once. `length` must be above 0.
    for (int i = length; i < Size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
    return *this;
}

}  // namespace content::synth
