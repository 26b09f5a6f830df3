/*
 * Makes the single notes and drum hits that the band is built from. PlayNote has Timbre shape the
 * raw sound of an instrument, then evens out its loudness and fades its ends, so the cases in
 * Timbre need not match each other in level. PlayDrum returns hits from a kit that is made once
 * and kept. Contour times are seconds from the start of a note and do not stretch with it, so a
 * short note is heard with the opening of its contour.
 */
#include "content/sound/music/Instruments.h"

#include <array>

#include "content/sound/synth/Sources.h"

namespace content::synth {
namespace {

// Added to a note's length and then faded over, so the note keeps its full level for the time
// asked.
constexpr float kReleaseSeconds = 0.06f;
constexpr Vibrato kSinging{5.3f, 0.005f};

/// Two oscillators slightly out of tune with each other.
Signal Thick(Wave wave, float seconds, float hz, Vibrato vibrato = {}) {
    // The second oscillator is a saw whatever `wave` is, and takes no vibrato. At 440 Hz it runs
    // at 441.76 Hz, which makes a slow beat of under two a second.
    return Tone(wave, seconds, hz, vibrato).Add(Tone(Wave::Saw, seconds, hz * 1.004f), 0.5f);
}

Signal OrganNote(float seconds, float hz) {
    // The first four harmonics, ever weaker. The lower two wobble at slightly different rates, so
    // they drift against each other as in a rotating speaker.
    return Tone(Wave::Sine, seconds, hz, {6.5f, 0.004f})
        .Add(Tone(Wave::Sine, seconds, hz * 2, {6.1f, 0.004f}), 0.6f)
        .Add(Tone(Wave::Sine, seconds, hz * 3), 0.4f)
        .Add(Tone(Wave::Sine, seconds, hz * 4), 0.15f);
}

Signal Timbre(Instrument instrument, float seconds, float hz) {
    switch (instrument) {
        case Instrument::Brass:
            // The filter follows the pitch, so high notes are not dulled. At 440 Hz it opens from
            // 660 to 2820 Hz in 0.05 s, then settles at 1780 Hz, which gives the brassy swell.
            return Thick(Wave::Saw, seconds, hz, kSinging)
                .LowPass({{0, hz * 1.5f}, {0.05f, hz * 3 + 1500}, {0.4f, hz * 2 + 900}})
                .Shape({{0, 0}, {0.02f, 1}, {0.25f, 0.75f}});
        case Instrument::Flute:
            // Noise around twice the pitch adds the breath.
            return Tone(Wave::Triangle, seconds, hz, kSinging)
                .Add(Noise(seconds).BandPass(hz * 2, 5), 0.2f)
                .LowPass(4000)
                .Shape({{0, 0}, {0.04f, 1}, {1.5f, 0.6f}});
        // The drive comes before the filter, which then softens the harsh overtones it made.
        case Instrument::Guitar: return Pluck(seconds, hz).Drive(1.8f).LowPass(3400, 1.1f);
        case Instrument::Keys:
            // The bend weakens from 1.9 to 0.4 over 1.5 s, so a note starts bright and mellows as
            // it decays.
            return BentSine(seconds, hz, 1, {{0, 1.9f}, {0.25f, 0.9f}, {1.5f, 0.4f}})
                .Shape({{0, 1}, {0.35f, 0.55f}, {2.5f, 0.1f}})
                .Tremolo(4.5f, 0.2f);
        case Instrument::Mallets:
            return BentSine(seconds, hz, 3, {{0, 1.3f}, {0.08f, 0.35f}, {0.6f, 0.05f}})
                .Shape({{0, 1}, {0.15f, 0.6f}, {0.6f, 0.3f}, {2, 0.05f}});
        case Instrument::Organ: return OrganNote(seconds, hz);
        case Instrument::Pad:
            // A slow start of its own; the short fade in PlayNote comes on top and does not
            // sharpen it.
            return Thick(Wave::Saw, seconds, hz, {0.7f, 0.002f}).LowPass(1500).Fade(0.12f, 0.2f);
        case Instrument::SynthLead:
            return Thick(Wave::Square, seconds, hz, kSinging)
                .LowPass({{0, 4200}, {0.3f, 2200}})
                .Shape({{0, 1}, {0.3f, 0.7f}});
        case Instrument::SynthPluck:
            return Thick(Wave::Saw, seconds, hz)
                .LowPass({{0, 4500}, {0.12f, 900}}, 1.4f)
                .Shape({{0, 1}, {0.25f, 0.3f}});
        case Instrument::FingerBass:
            return Tone(Wave::Saw, seconds, hz)
                .LowPass({{0, 1500}, {0.08f, 600}, {0.6f, 280}}, 1.2f)
                .Shape({{0, 1}, {0.2f, 0.7f}, {2, 0.25f}});
        case Instrument::SynthBass:
            return Tone(Wave::Saw, seconds, hz).LowPass({{0, 2000}, {0.13f, 380}}, 2);
    }
    // The switch covers all enumerators, so this is reached just for a value outside them, and
    // gives an empty signal.
    return Signal();
}

Signal Cymbal(float seconds, float hz) {
    Signal cymbal = Noise(seconds);
    // Ratios that are not harmonic make the tones clash like metal. For 6500 Hz they lie at 533,
    // 767 and about 1079 Hz, below the high-pass filter, so mainly their overtones come through.
    for (const float ratio : {0.41f, 0.59f, 0.83f})
        cymbal.Add(Tone(Wave::Square, seconds, hz * ratio / 5), 0.25f);
    return cymbal.HighPass(hz).LowPass(11000).Strike().Normalise();
}

Signal Tom(float hz) {
    // The tap of the stick is tuned to the drum: 1260 Hz for the tom at 140 Hz.
    return Thump(0.32f, hz).Add(Tap(0.04f, hz * 9), 0.3f).Normalise();
}

}  // namespace

Signal PlayNote(Instrument instrument, int note, float seconds) {
    constexpr float kJudgedOverSeconds = 0.25f;
    // The level is set before the fades, so the release does not count towards it.
    return Timbre(instrument, seconds + kReleaseSeconds, HzOfNote(note))
        .Level(kJudgedOverSeconds)
        .Fade(0.004f, kReleaseSeconds);
}

// The kit is made on the first call and lives until the program ends, so the reference stays
// valid.
const Signal& PlayDrum(Drum drum) {
    // In the order of Drum.
    static const std::array<Signal, 8> kit{
        Thump(0.26f, 52).Add(Tap(0.015f, 2500), 0.2f).Drive(1.5f),
        Noise(0.22f).BandPass(3000, 0.5f).Strike().Add(Thump(0.12f, 175), 0.6f).Drive(1.8f),
        Tap(0.04f, 1700).Add(Tone(Wave::Sine, 0.05f, 470).Strike(), 0.7f).Normalise(),
        Cymbal(0.06f, 6500),
        Cymbal(0.3f, 6000),
        Tom(140),
        Tom(92),
        Cymbal(1.9f, 3800)};
    // The enum's value is the index: a new drum needs its signal at the same position in the kit,
    // and a larger array.
    return kit[static_cast<int>(drum)];
}

}  // namespace content::synth
