/*
 * Synthesises the sounds of the interface: clicks, pickups, coins, the calls for winning and
 * losing, typing and the phone. A maker starts with one signal and lays others over it, giving the
 * gain and then the start in seconds. Those gains are just a balance within the sound, because the
 * recording normalises the result and applies the peak from the table at the end. The makers
 * ignore their argument, as these sounds have a single variation.
 */
#include "content/sound/effects/Effect.h"
#include "content/sound/music/Instruments.h"
#include "content/sound/synth/Sources.h"

namespace content::synth {
namespace {

/// Bells, one after another.
Signal Run(std::initializer_list<int> notes, float gap, float ring) {
    Signal run;
    int played = 0;
    // With a gap of 0.07 s the fourth bell starts at 0.21 s. A ring longer than the gap lets the
    // bells overlap into a chord.
    for (const int note : notes) run.Add(Chime(ring, HzOfNote(note)), 1, gap * played++);
    return run;
}

struct BrassNote {
    float at, seconds;
    std::vector<int> notes;
};

// Notes of one blast start together. Normalising the whole call keeps the blasts in proportion and
// gives the bells and drums added afterwards a known level to sit against, however many notes were
// stacked.
Signal BrassCall(std::initializer_list<BrassNote> blasts) {
    Signal call;
    for (const BrassNote& blast : blasts) {
        for (const int note : blast.notes)
            call.Add(PlayNote(Instrument::Brass, note, blast.seconds), 1, blast.at);
    }
    return call.Normalise();
}

Signal Click(int) {
    return Tone(Wave::Sine, 0.06f, {{0, 1300}, {0.03f, 850}}).Strike().Add(Tap(0.012f, 3500), 0.3f);
}

Signal WeaponClick(int) {
    return Clang(0.05f, 1500).Add(Tap(0.04f, 900), 0.7f).Add(Clang(0.07f, 2100), 0.8f, 0.06f);
}

Signal Message(int) {
    return Run({79, 86}, 0.1f, 0.45f).Reverb(0.3f, 0.5f);
}

Signal Coins(int) {
    return Scatter(Clang, 14, 0.5f, 3600).Add(Chime(0.4f, HzOfNote(96)), 0.4f, 0.05f);
}

/// A till: the drawer, the bell and the change.
Signal Money(int) {
    // The two bell layers start together at 0.11 s, once both knocks of the drawer have begun, and
    // the change follows 0.04 s later.
    return Tap(0.07f, 1100)
        .Add(Tap(0.05f, 2400), 0.8f, 0.05f)
        .Add(Clang(0.8f, 2349), 1, 0.11f)
        .Add(Chime(0.7f, 1760), 0.5f, 0.11f)
        .Add(Coins(0), 0.3f, 0.15f);
}

Signal PickupAmmo(int) {
    return Scatter(Clang, 5, 0.12f, 1700)
        .Add(Thump(0.1f, 160), 0.7f)
        .Add(Run({76, 83}, 0.06f, 0.2f), 0.5f, 0.1f);
}

Signal PickupHealth(int) {
    return Run({72, 76, 81, 84, 88}, 0.055f, 0.4f).Reverb(0.4f, 0.6f);
}

Signal PickupArmour(int) {
    return Clang(0.4f, 520)
        .Add(Thump(0.15f, 110))
        .Add(Run({67, 74, 79}, 0.07f, 0.4f), 0.6f, 0.06f)
        .Reverb(0.3f, 0.5f);
}

Signal Win(int) {
    // The bells enter at 0.6 s with the last chord. The reverb comes after them, so brass and
    // bells ring in the same room.
    return BrassCall({{0, 0.12f, {62, 69}},
                      {0.15f, 0.12f, {66, 74}},
                      {0.3f, 0.2f, {67, 71, 76}},
                      {0.6f, 0.7f, {50, 69, 74, 78}}})
        .Add(Run({86, 90, 93, 98}, 0.07f, 0.6f), 0.2f, 0.6f)
        .Reverb(0.35f, 1);
}

Signal Lose(int) {
    return BrassCall({{0, 0.3f, {57, 60, 64}},
                      {0.36f, 0.15f, {55, 58, 62}},
                      {0.6f, 0.3f, {52, 57, 61}},
                      {1, 0.9f, {38, 53, 57}}})
        .Add(Thump(0.7f, 55), 0.6f, 1)
        .Reverb(0.35f, 1.2f);
}

Signal Fanfare(int) {
    // Shared by the chord, the thump and the cymbal, which have to land together. The blasts start
    // on multiples of 0.125 s; keep to that grid when moving one.
    constexpr float kLastChordAt = 1.75f;
    return BrassCall({{0, 0.3f, {53, 65, 69}},
                      {0.375f, 0.1f, {67, 70}},
                      {0.5f, 0.2f, {69, 72}},
                      {0.75f, 0.3f, {46, 65, 70, 74}},
                      {1.125f, 0.1f, {70, 77}},
                      {1.25f, 0.2f, {48, 67, 72, 76}},
                      {1.5f, 0.2f, {48, 70, 76, 79}},
                      {kLastChordAt, 1.1f, {41, 53, 72, 77, 81}}})
        .Add(Thump(0.4f, 87), 0.5f)
        .Add(Thump(0.4f, 58), 0.5f, 0.75f)
        .Add(Thump(0.8f, 87), 0.5f, kLastChordAt)
        .Add(PlayDrum(Drum::Crash), 0.25f, kLastChordAt)
        .Reverb(0.4f, 1.3f);
}

Signal Typing(int) {
    Signal keys;
    int key = 0;
    for (const float at :
         {0.02f, 0.11f, 0.18f, 0.3f, 0.38f, 0.45f, 0.6f, 0.68f, 0.79f, 0.86f, 0.97f, 1.09f}) {
        ++key;
        // Pitch repeats after five keys and loudness after three, so no two of the twelve share
        // both. Key 1 gives 2340 Hz at 0.8, key 2 gives 2780 Hz at 0.6, and key 3 gives 2120 Hz at
        // 1.
        keys.Add(Tap(0.03f, 1900 + key * 7 % 5 * 220, key), 1 - key % 3 * 0.2f, at);
        keys.Add(Thump(0.035f, 260), 0.4f, at);
    }
    // The last key falls at 1.09 s and the first at 0.02 s, so a loop of 1.2 s puts 0.13 s between
    // them, a pause like those inside the loop.
    return keys.WrapAround(1.2f);
}

Signal SecretDing(int) {
    // The tremolo comes before the bells are added, so the clang wavers and they ring steadily.
    return Clang(1.1f, 1568)
        .Tremolo(9, 0.4f)
        .Add(Run({91, 98}, 0.09f, 0.8f), 0.4f, 0.08f)
        .Reverb(0.3f, 0.7f);
}

/// A handset's warble, twice: two tones that swap twenty times a second.
Signal PhoneRing(int) {
    Signal ring;
    for (const float at : {0.0f, 0.2f}) {
        for (const float hz : {1320.0f, 1660.0f}) {
            ring.Add(Tone(Wave::Triangle, 0.16f, {{0, hz}}).Tremolo(20, 1).Fade(0.005f, 0.03f),
                     0.5f, at);
        }
    }
    return ring.Reverb(0.15f, 0.3f);
}

Signal Leaves(int) {
    // Filtered noise comes out at no certain level; normalising it before the taps go in makes
    // their 0.9 and 0.6 true proportions.
    return Noise(0.9f)
        .BandPass(3800, 0.7f)
        .Modulate(Flutter(0.9f, 35))
        .Fade(0.04f, 0.75f)
        .Normalise()
        .Add(Tap(0.05f, 900), 0.9f)
        .Add(Tap(0.03f, 1400), 0.6f, 0.08f);
}

// The archive keeps references to these rows, so the table must outlive it.
constexpr Effect kInterfaceEffects[] = {
    {Sound::Click, 0.34f, Click},
    {Sound::WeaponClick, 0.45f, WeaponClick},
    {Sound::Message, 0.28f, Message},
    {Sound::Money, 0.35f, Money},
    {Sound::Coins, 0.38f, Coins},
    {Sound::PickupAmmo, 0.48f, PickupAmmo},
    {Sound::PickupHealth, 0.3f, PickupHealth},
    {Sound::PickupArmour, 0.38f, PickupArmour},
    {Sound::Win, 0.45f, Win},
    {Sound::Lose, 0.45f, Lose},
    {Sound::Fanfare, 0.55f, Fanfare},
    {Sound::TypingLoop, 0.28f, Typing, Playing::Looped},
    {Sound::SecretDing, 0.38f, SecretDing},
    {Sound::PhoneRing, 0.3f, PhoneRing},
    {Sound::Leaves, 0.35f, Leaves},
};

}  // namespace

std::span<const Effect> InterfaceEffects() {
    return kInterfaceEffects;
}

}  // namespace content::synth
