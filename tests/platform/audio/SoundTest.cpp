/*
 * Plays sources through a device that mixes into memory and measures the result: loudness, waves,
 * single frequencies or the samples themselves. SoundTest supplies a source in a test world, and
 * MixTest adds the device and starts a looping tone. Frames and mixing are driven separately, so a
 * test runs a frame and then asks the device for that much sound. Mixing without frames is itself
 * a case, used for the hush.
 */
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundDevice.h"
#include "platform/audio/SoundListener.h"
#include "platform/audio/SoundSource.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

/// 441 Hz at half of full scale.
SoundClipPtr Tone(float seconds) {
    SoundClip clip;
    // A hundred samples make one wave, and i % 100 repeats them exactly, without rounding errors
    // that grow with i.
    for (int i = 0; i < RoundToInt(seconds * 44100); ++i) {
        clip.samples.push_back(
            static_cast<std::int16_t>(16384 * std::sin(2 * kPi * (i % 100) / 100)));
    }
    return std::make_shared<SoundClip>(clip);
}

/// The strength of one frequency in the left channel of a mix, by Goertzel's method.
double StrengthAt(const std::vector<std::int16_t>& stereo, double hz, int sampleRate) {
    const double coefficient = 2 * std::cos(2 * kPi * hz / sampleRate);
    double last = 0;
    double beforeLast = 0;
    // Left and right samples alternate, so steps of two stay in the left channel.
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        const double next = stereo[i] + coefficient * last - beforeLast;
        // Shifts both states at once: last becomes next, and its old value moves to beforeLast.
        beforeLast = std::exchange(last, next);
    }
    // The result grows with the number of samples, so compare strengths taken from the same mix.
    return std::sqrt(last * last + beforeLast * beforeLast - coefficient * last * beforeLast);
}

class SoundTest : public WorldTest {
protected:
    // Made after the WorldTest base, which sets up the world that the object goes into. The
    // reference must not be used once its object is destroyed.
    SoundSource& source = Object::Create("source").Add<SoundSource>();
};

// One second at double pitch lasts 30 frames. 20 are played, the 100 while paused do not count, 9
// more make 29 and the last 2 pass the end. The time scale of 0 must make no difference.
TEST_F(SoundTest, PlayingFollowsRealFrameTimeAndPitchWithNoDevice) {
    Clock::SetScale(0);
    source.SetClip(Tone(1));
    source.pitch = 2;
    source.Play();
    RunFrames(20);
    source.Pause();
    RunFrames(100);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunFrames(9);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    RunFrames(100);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

class MixTest : public SoundTest {
protected:
    struct Heard {
        Vec2 level;  ///< Root mean square, left and right.
        // Upward crossings of zero, counted in the left channel.
        int waves = 0;
    };

    /// A fifth of a second, after as long again for the volumes to settle.
    Heard Listen() {
        std::vector<std::int16_t> samples;
        for (int frame = 0; frame < 24; ++frame) {
            // The frame comes before the mix, so that changes a test has just made to the source
            // or mixer are in force when the sound is made.
            RunFrames();
            const SoundClip mixed = device->Mix(Clock::kStepSeconds);
            if (frame >= 12)
                samples.insert(samples.end(), mixed.samples.begin(), mixed.samples.end());
        }
        Heard heard;
        // Starts at the second frame because the wave count looks back one frame, at i - 2 in the
        // same channel. The sum is divided by the samples per channel, half of the total.
        for (std::size_t i = 2; i < samples.size(); ++i) {
            heard.level[i % 2] += std::pow(samples[i] / 32768.f, 2.f) / (samples.size() / 2.0f);
            heard.waves += i % 2 == 0 && samples[i - 2] < 0 && samples[i] >= 0;
        }
        heard.level = glm::sqrt(heard.level);
        return heard;
    }

    // A fatal failure here keeps the test body from running without a device. The tone loops
    // because Listen needs several stretches of sound, longer together than the clip.
    void SetUp() override {
        ASSERT_TRUE(device);
        source.SetClip(Tone(0.5f));
        source.loop = true;
        source.group = "Effects";
        source.Play();
    }

    // Belongs to the derived class, so it is destroyed before the WorldTest base.
    std::unique_ptr<SoundDevice> device = SoundDevice::Open(SoundDevice::Output::Memory);
};

TEST_F(MixTest, GroupVolumePitchAndStopAreHeard) {
    const Heard plain = Listen();
    EXPECT_GT(plain.level.x, 0.15f);
    // 441 waves a second for a fifth of a second make 88.2.
    EXPECT_NEAR(plain.waves, 88, 1);

    // Silencing another group must leave this source as it was. The -6 decibels below halve its
    // level, as 10^(-6/20) is 0.501, and pitch 1.5 turns 88.2 waves into 132.3.
    Mixer::SetDecibels("Music", Mixer::kSilentDecibels);
    Mixer::SetDecibels("Effects", -6);
    source.pitch = 1.5f;
    const Heard changed = Listen();
    EXPECT_NEAR(changed.level.x / plain.level.x, 0.5f, 0.02f);
    EXPECT_NEAR(changed.waves, 132, 1);

    Mixer::SetDecibels("Effects", Mixer::kSilentDecibels);
    EXPECT_LT(Listen().level.x, 1e-3f);
    Mixer::SetDecibels("Effects", 0);
    EXPECT_GT(Listen().level.x, 0.15f);
    // Listen does not touch source, so it can still be called after this.
    source.Owner().DestroyNow();
    EXPECT_LT(Listen().level.x, 1e-3f);
}

TEST_F(MixTest, APackedClipStreamsAsItsPlainSamplesWouldSound) {
    // Three seconds of a tone that rises in pitch, so that any piece out of place is heard.
    SoundClip plain{.sampleRate = 32000, .channels = 2};
    double phase = 0;
    for (int i = 0; i < 96000; ++i) {
        // The step grows from 0.02 to about 0.116 radians, some 100 to 590 Hz. The channels differ
        // in strength and phase, so swapped ones would show too.
        phase += 0.02 + i * 1e-6;
        plain.samples.push_back(static_cast<std::int16_t>(6000 * std::sin(phase)));
        plain.samples.push_back(static_cast<std::int16_t>(3000 * std::cos(phase)));
    }
    SoundClip packed = plain;
    packed.packed = PackedSamples{plain.samples, plain.channels};
    // With the plain samples gone, the sound can come from the packed ones alone.
    packed.samples = {};
    ASSERT_EQ(packed.Frames(), plain.Frames());

    // Six mixes of half a second and 294 of one step come to 7.9 seconds. The clip of three
    // seconds thus wraps round more than once when looped, and runs out when not.
    const auto mixOf = [&](SoundClip clip, bool loops) {
        source.SetClip(std::make_shared<SoundClip>(std::move(clip)));
        source.loop = loops;
        source.Play();
        std::vector<std::int16_t> heard;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames();
            // Now and then more than a frame's worth at once, which the stream must keep up with.
            const SoundClip mixed = device->Mix(frame % 50 == 0 ? 0.5f : Clock::kStepSeconds);
            heard.insert(heard.end(), mixed.samples.begin(), mixed.samples.end());
        }
        // Plays out what is left of this run and throws it away, so that the next one starts from
        // silence and can be compared sample by sample.
        source.Stop();
        RunFrames();
        device->Mix(0.2f);
        return heard;
    };
    for (const bool loops : {true, false}) {
        SCOPED_TRACE(loops ? "looped" : "once");
        const std::vector<std::int16_t> expected = mixOf(plain, loops);
        const std::vector<std::int16_t> streamed = mixOf(packed, loops);
        ASSERT_EQ(streamed.size(), expected.size());
        // Two runs that are one step off in opposite directions differ by 2, so a larger gap is
        // what counts.
        int differing = 0;
        // The device dithers its output by a step either way.
        for (std::size_t i = 0; i < expected.size(); ++i)
            differing += std::abs(expected[i] - streamed[i]) > 2;
        EXPECT_EQ(differing, 0);
        // Two silent runs would agree as well, so the sound must also be heard.
        EXPECT_GT(std::ranges::max(streamed), 2500);
    }
}

TEST_F(MixTest, AClipOfALowerRateBringsNoMirroredTopOctave) {
    // 11 kHz, made at 32 kHz: the straight-line resampler's mirror image would be at 21 kHz.
    constexpr int kClipRate = 32000;
    constexpr double kToneHz = 11000;
    constexpr double kMirrorHz = kClipRate - kToneHz;
    SoundClip high{.sampleRate = kClipRate};
    for (int i = 0; i < kClipRate / 2; ++i) {
        high.samples.push_back(
            static_cast<std::int16_t>(8000 * std::sin(2 * kPi * kToneHz * i / kClipRate)));
    }
    source.SetClip(std::make_shared<SoundClip>(high));
    source.Play();
    RunFrames();
    // Thrown away, so that the change from the old tone to this clip stays out of the measurement.
    device->Mix(0.05f);
    const std::vector<std::int16_t> mixed = device->Mix(0.2f).samples;
    const double tone = StrengthAt(mixed, kToneHz, SoundDevice::kMemorySampleRate);
    EXPECT_GT(tone, 0);
    // A thousandth is 60 decibels below the tone.
    EXPECT_LT(StrengthAt(mixed, kMirrorHz, SoundDevice::kMemorySampleRate), tone / 1000);
}

TEST_F(MixTest, AHushLastsUntilTheFramesGoOn) {
    Listen();
    device->Hush();
    // No frame runs between the hush and these mixes. The first gives the sound time to die away,
    // and the second may hold no more than a few steps of dither. Listen then runs frames again,
    // which brings the sound back.
    device->Mix(0.2f);
    EXPECT_THAT(device->Mix(0.1f).samples,
                testing::Each(testing::AllOf(testing::Gt(-4), testing::Lt(4))));
    EXPECT_GT(Listen().level.x, 0.15f);
}

TEST_F(MixTest, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    Object& ears = Object::Create("ears");
    ears.Add<SoundListener>();
    source.spatialBlend = 1;
    source.Owner().SetPosition({6, 0, 0});
    const Vec2 near = Listen().level;
    EXPECT_GT(near.y, near.x * 2);

    // Turned half round, the ears have the source on their left although it is still at positive
    // x.
    ears.SetRotation(Euler(0, 180, 0));
    source.Owner().SetPosition({30, 0, 0});
    const Vec2 far = Listen().level;
    EXPECT_GT(far.x, far.y * 2);
    EXPECT_LT(far.x, near.y / 4);

    source.Owner().SetPosition({61, 0, 0});
    EXPECT_LT(Length(Listen().level), 1e-3f);
}

}  // namespace
}  // namespace platform
