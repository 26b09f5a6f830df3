/*
 * Packs 16-bit sounds and checks that they read back sample for sample, and that a smooth one
 * shrinks. Cases builds the sounds, from silence to full-scale jumps. The first test reads each of
 * them whole and then in stretches from later frames; the second looks at size alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "platform/audio/PackedSamples.h"

namespace platform {
namespace {

using Samples = std::vector<std::int16_t>;

struct Case {
    const char* name;
    int channels;
    Samples samples;
};

/// Quiet, smooth, loud and wild sounds, and blocks cut short, must all come back as they were.
std::vector<Case> Cases() {
    constexpr std::int16_t kLowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t kHighest = std::numeric_limits<std::int16_t>::max();
    // A fixed seed, so that a failure in the noise can be repeated.
    std::mt19937 random{7};
    std::uniform_int_distribution<int> any{kLowest, kHighest};
    Samples tone, noise, extremes, opposed;
    for (int i = 0; i < 10000; ++i) {
        tone.push_back(static_cast<std::int16_t>(9000 * std::sin(i * 0.05)));
        noise.push_back(static_cast<std::int16_t>(any(random)));
        // The jump from lowest to highest is 65535, which does not fit in a signed 16-bit
        // difference.
        extremes.push_back(i % 3 == 0 ? kLowest : kHighest);
        // The right channel against the left, so that their difference spans 17 bits.
        opposed.push_back(i % 2 == 0 ? (i % 4 == 0 ? kHighest : kLowest)
                                     : (i % 4 == 1 ? kLowest : kHighest));
    }
    Samples quietAfterLoud(9000, 0);
    for (int i = 0; i < 50; ++i) quietAfterLoud[static_cast<std::size_t>(i)] = kHighest;
    return {{"silence", 1, Samples(5000, 0)},
            {"one frame", 2, {-3, 4}},
            {"tone", 1, tone},
            {"stereo tone", 2, tone},
            {"noise", 2, noise},
            {"extremes", 1, extremes},
            {"opposed channels", 2, opposed},
            {"silence after a burst", 1, quietAfterLoud}};
}

TEST(PackedSamples, EverySoundComesBackWholeFromAnyFrame) {
    for (const Case& sound : Cases()) {
        SCOPED_TRACE(sound.name);
        const PackedSamples packed{sound.samples, sound.channels};
        const std::size_t frames = sound.samples.size() / static_cast<std::size_t>(sound.channels);
        ASSERT_EQ(packed.Frames(), frames);

        Samples all(sound.samples.size());
        packed.Read(0, all);
        EXPECT_EQ(all, sound.samples);

        // A stretch that starts inside one block and ends inside another, then past the end.
        for (const std::size_t first : {std::size_t{1}, frames / 2, frames - 1}) {
            // Filled with 99, so that the zeros expected past the end must have been written by
            // Read.
            Samples stretch(6000 * static_cast<std::size_t>(sound.channels), 99);
            packed.Read(first, stretch);
            for (std::size_t i = 0; i < stretch.size(); ++i) {
                // Frames count from first, samples from at: frame 2500 in stereo is sample 5000,
                // so of 10000 samples 5000 are left and the rest must read as 0. The sound of one
                // frame starts at its very end when first is 1.
                const std::size_t at = first * static_cast<std::size_t>(sound.channels) + i;
                ASSERT_EQ(stretch[i], at < sound.samples.size() ? sound.samples[at] : 0)
                    << "from frame " << first << ", sample " << i;
            }
        }
    }
}

TEST(PackedSamples, ASmoothSoundTakesLessThanHalfItsRoom) {
    Samples tone;
    for (int i = 0; i < 100000; ++i)
        tone.push_back(static_cast<std::int16_t>(9000 * std::sin(i * 0.01) * std::sin(i * 0.0003)));
    // Plain samples take two bytes each, so the number of samples is half their size in bytes.
    EXPECT_LT(PackedSamples(tone, 2).Bytes(), tone.size());
}

}  // namespace
}  // namespace platform
