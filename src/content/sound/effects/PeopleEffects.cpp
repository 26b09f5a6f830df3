/*
 * Synthesises footsteps, water, punches and the cries of men and women. A cry is a syllable from a
 * table uttered through a throat, and the same tables serve both sexes. Where a sound has several
 * variations, the take number picks the syllable or shifts pitches, timing and seeds, so that
 * repeats differ.
 */
#include <array>

#include "content/sound/effects/Effect.h"
#include "content/sound/synth/Sources.h"
#include "content/sound/synth/Voice.h"

namespace content::synth {
namespace {

constexpr Throat kMan{};
// Ratios on the pitches and resonances of the shared tables.
constexpr Throat kWoman{.pitch = 1.85f, .resonance = 1.18f};

// Sizes the tables below and also gives the cries their number of variations, so that a take stays
// within its table.
constexpr int kTakes = 3;
using Takes = std::array<Syllable, kTakes>;

// A syllable gives its length, the vowels it starts and ends on, then its first, highest and last
// pitch. The first one here runs for 0.22 s from 150 Hz up to 175 and down to 105.
constexpr Takes kHurt{{{0.22f, kUh, kOo, 150, 175, 105, 0.5f},
                       {0.3f, kAh, kOo, 165, 205, 125, 0.35f},
                       {0.2f, kEh, kUh, 180, 190, 120, 0.6f}}};
constexpr Takes kScream{{{0.9f, kAh, kAh, 240, 370, 280, 0.3f, 0.025f},
                         {0.75f, kEh, kAh, 270, 410, 300, 0.25f, 0.02f},
                         {1.0f, kOh, kAh, 220, 340, 310, 0.35f, 0.035f}}};
constexpr Takes kDeath{{{0.8f, kAh, kUh, 210, 250, 85, 0.6f, 0.02f},
                        {0.65f, kOh, kOo, 180, 215, 80, 0.5f, 0.015f},
                        {0.95f, kEh, kOh, 240, 275, 95, 0.7f, 0.03f}}};

// An effect's maker is a plain function of the take, with no room for other data, so the table and
// the throat are template arguments.
template <const Takes& takes, const Throat& throat>
Signal Cry(int take) {
    return Utter(takes[take], throat).Drive(1.5f).Reverb(0.12f, 0.3f);
}

/// Two yelps and a long wail.
template <const Throat& throat>
Signal Burning(int take) {
    // The second take is 8% higher: a woman's pitch goes from 1.85 to about 2.
    const Throat strained{throat.pitch * (1 + 0.08f * take), throat.resonance};
    return Utter({0.28f, kAh, kOo, 280, 380, 300, 0.4f}, strained)
        .Add(Utter({0.3f, kAh, kOo, 300, 410, 320, 0.4f}, strained), 1, 0.32f)
        .Add(Utter({1.2f, kAh, kOh, 310, 430, 220, 0.5f, 0.06f}, strained), 1, 0.68f)
        .Drive(1.5f)
        .Reverb(0.12f, 0.3f);
}

/// The heel, then the sole with a little grit.
Signal Footstep(int take) {
    // Over the five takes the heel rises from 85 to 121 Hz, while the grit drops from 2100 to 1420
    // Hz and comes up to 0.02 s later.
    return Thump(0.07f, 85 + 9 * take)
        .Add(Tap(0.05f, 650 + 110 * take, take), 0.9f)
        .Add(Tap(0.08f, 2100 - 170 * take, take), 0.3f, 0.035f + 0.005f * take)
        .LowPass(5000);
}

// Takes a length and a pitch, as Clang does, so that Scatter can strew either.
Signal Bubble(float seconds, float hz) {
    return Tone(Wave::Sine, seconds, {{0, hz}, {seconds, hz * 1.9f}}).Strike(0.004f);
}

Signal SwimStroke(int take) {
    return Whoosh(0.55f, {{0, 500}, {0.2f, 1500.0f + 200 * take}, {0.55f, 700}}, take)
        .Modulate(Flutter(0.55f, 30, take))
        .Add(Scatter(Bubble, 9, 0.4f, 600, take), 0.35f, 0.15f);
}

Signal Splash(int) {
    return Noise(1.2f)
        .BandPass({{0, 900}, {0.15f, 2600}, {1.2f, 1500}}, 0.6f)
        .Modulate(Flutter(1.2f, 45))
        .Strike(0.04f)
        .Normalise()
        .Add(Thump(0.3f, 70), 0.6f)
        .Add(Scatter(Bubble, 30, 1, 700), 0.3f, 0.12f);
}

Signal PunchWhoosh(int take) {
    return Whoosh(0.2f, {{0, 350}, {0.09f, 1300.0f + 250 * take}, {0.2f, 450}}, take).LowPass(3500);
}

// Driving the finished sum distorts the thump and both slaps together, which fuses them into one
// blow.
Signal PunchThud(int take) {
    return Thump(0.2f, 70 + 10 * take)
        .Add(Tap(0.12f, 380, take), 0.9f)
        .Add(Tap(0.04f, 1600 + 300 * take, take), 0.7f)
        .Drive(2.5f);
}

// Cry indexes its table with the variation, so its rows must not ask for more than kTakes. The
// other makers compute from the number.
constexpr Effect kPeopleEffects[] = {
    {Sound::Footstep, 0.22f, Footstep, Playing::Once, 5},
    {Sound::SwimStroke, 0.22f, SwimStroke, Playing::Once, kTakes},
    {Sound::Splash, 0.45f, Splash},
    {Sound::ManHurt, 0.3f, Cry<kHurt, kMan>, Playing::Once, kTakes},
    {Sound::ManScream, 0.26f, Cry<kScream, kMan>, Playing::Once, kTakes},
    {Sound::ManDeath, 0.3f, Cry<kDeath, kMan>, Playing::Once, kTakes},
    {Sound::ManBurning, 0.28f, Burning<kMan>, Playing::Once, 2},
    {Sound::WomanHurt, 0.27f, Cry<kHurt, kWoman>, Playing::Once, kTakes},
    {Sound::WomanScream, 0.22f, Cry<kScream, kWoman>, Playing::Once, kTakes},
    {Sound::WomanDeath, 0.26f, Cry<kDeath, kWoman>, Playing::Once, kTakes},
    {Sound::WomanBurning, 0.24f, Burning<kWoman>, Playing::Once, 2},
    {Sound::PunchWhoosh, 0.25f, PunchWhoosh, Playing::Once, kTakes},
    {Sound::PunchThud, 0.42f, PunchThud, Playing::Once, kTakes},
};

}  // namespace

std::span<const Effect> PeopleEffects() {
    return kPeopleEffects;
}

}  // namespace content::synth
