/*
 * Unpacks the clips of every sound and measures them as fractions of full scale, then plays
 * instruments and reads a melody through the synthesiser. Measure supplies the level checks, while
 * ExpectSmoothSeam looks at loops, whose end runs straight into their start. The loudest peaks are
 * carried across all the sounds, because the last check concerns effects and music together.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <stdexcept>

#include "content/sound/Sounds.h"
#include "content/sound/music/Instruments.h"
#include "content/sound/music/Notation.h"
#include "content/sound/synth/Sources.h"

namespace content {
namespace {

using platform::SoundClip;

constexpr double kFullScale = 32768;

struct Measures {
    double peak = 0, mean = 0, rms = 0;
};

Measures Measure(const std::vector<std::int16_t>& samples) {
    Measures measures;
    for (const int sample : samples) {
        const double value = sample / kFullScale;
        measures.peak = std::max(measures.peak, std::abs(value));
        measures.mean += value / samples.size();
        measures.rms += value * value / samples.size();
    }
    measures.rms = std::sqrt(measures.rms);
    return measures;
}

/// The step from the last sample to the first must be like the steps around it.
void ExpectSmoothSeam(const std::vector<std::int16_t>& samples, int channels) {
    constexpr int kFramesAround = 100;
    const int size = std::ssize(samples);
    const auto stepInto = [&](int frame) {
        // Adding size keeps the index of a negative frame from falling below zero, so a clip needs
        // at least 101 frames. Frame 0 compares the first sample with the first channel of the
        // last frame; the second channel of a stereo clip is not looked at.
        const int at = size + frame * channels;
        return std::abs(samples[at % size] - samples[(at - channels) % size]);
    };
    int largest = 0;
    for (int frame = 1; frame <= kFramesAround; ++frame)
        largest = std::max({largest, stepInto(frame), stepInto(-frame)});
    EXPECT_LE(stepInto(0), largest * 1.2);
}

TEST(Sounds, AllAreAudibleCleanAndLeaveRoomForOneAnother) {
    double loudestEffect = 0, loudestMusic = 0;
    for (int index = 0; index < kSoundCount; ++index) {
        SCOPED_TRACE(testing::Message() << "sound " << index);
        const auto sound = static_cast<Sound>(index);
        // Relies on the order of the enum: from CityMusic on, everything is music.
        const bool isMusic = sound >= Sound::CityMusic;
        ASSERT_FALSE(Clips(sound).empty());
        for (const auto& clip : Clips(sound)) {
            const std::vector<std::int16_t> samples = clip->Unpacked();
            const Measures measures = Measure(samples);
            EXPECT_GT(measures.rms, 0.008);
            EXPECT_NEAR(measures.mean, 0, 0.002);
            EXPECT_EQ(clip->channels, isMusic ? 2 : 1) << "only one channel can be placed";
            if (IsLoop(sound)) {
                ExpectSmoothSeam(samples, clip->channels);
            } else {
                // A sound that does not loop must start and stop within about 32 of zero in 16-bit
                // steps, or its edges would click.
                EXPECT_NEAR(samples.front() / kFullScale, 0, 0.001);
                EXPECT_NEAR(samples.back() / kFullScale, 0, 0.001);
            }
            double& loudest = isMusic ? loudestMusic : loudestEffect;
            loudest = std::max(loudest, measures.peak);
        }
    }
    // One effect and one piece of music, both at their peaks, must still add up to less than full
    // scale.
    EXPECT_LT(loudestEffect + loudestMusic, 1);
}

TEST(Sounds, InstrumentsPlayInTune) {
    using namespace synth;
    for (int index = 0; index <= static_cast<int>(Instrument::SynthBass); ++index) {
        for (const int note : {45, 64, 81}) {
            const Signal played = PlayNote(static_cast<Instrument>(index), note, 0.5f);
            const auto strengthAt = [&](float pitch) {
                return Signal(played).BandPass(HzOfNote(pitch), 60).Peak();
            };
            // The note must come through more strongly than pitches 0.4 of a semitone to either
            // side.
            EXPECT_GT(strengthAt(note), std::max(strengthAt(note - 0.4f), strengthAt(note + 0.4f)))
                << "instrument " << index << ", note " << note;
        }
    }
}

TEST(Sounds, MelodiesHoldNotesAcrossBarsAndRefuseUnevenBars) {
    const auto notes = synth::ReadMelody("C4 . F#4 Bb4 | - A4");
    std::vector<std::array<int, 3>> read;
    for (const synth::Mark& note : notes) read.push_back({note.value, note.step, note.length});
    // A bar is 16 steps shared evenly among its marks: four of 4 steps, then two of 8. The dash
    // lengthens Bb4 from 4 to 4 + 8 = 12, and A4 starts at 16 + 8 = 24. Three marks cannot share
    // 16 steps evenly, hence the exception below.
    const decltype(read) expected{{60, 0, 4}, {66, 8, 4}, {70, 12, 12}, {69, 24, 8}};
    EXPECT_EQ(read, expected);
    EXPECT_THROW(synth::ReadMelody("C4 D4 E4"), std::invalid_argument);
}

}  // namespace
}  // namespace content
