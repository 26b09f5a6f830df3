/*
 * Synthesises engines, rotors, tyres, crashes, horns, doors, the siren and the police radio. The
 * loops are made from material longer than they play, which KeepLoop or WrapAround brings to
 * length, and their steady tones and tremolos complete whole cycles in that time so that the end
 * meets the start. One-shots are layered and faded by hand. Random details come from generators
 * with fixed seeds, so a sound keeps its character from one run to the next. The table at the end
 * ties each maker to its sound, peak and variations.
 */
#include <array>

#include "content/sound/effects/Effect.h"
#include "content/sound/synth/Sources.h"
#include "content/sound/synth/Voice.h"
#include "platform/core/Random.h"

namespace content::synth {
namespace {

using platform::RandomGenerator;

constexpr float kLoopSeconds = 2;
// The surplus is the lead-in that KeepLoop uses up in making the join.
constexpr float kRawSeconds = kLoopSeconds + Signal::kLoopLeadIn;

/// An engine is a row of bangs in a pipe. Cylinders that differ give it its growl.
struct Engine {
    // Also the number of bangs in a cycle, so the note heard is this times the cycles per second.
    int cylinders;
    int cyclesPerSecond;  ///< Whole, so that the loop holds whole cycles.
    // The largest share of its strength a cylinder can lose: at 0.6 the weakest may bang at 0.4 of
    // the strongest.
    float unevenness;
    // Sets the pitch of a bang, and with it the pitch of the clatter and the cut of the bass.
    float pipeHz;
    /// Low enough to stay soft when the loop is played at two and a half times its pitch.
    float brightestHz;
    // Loudness of the mechanical tap that goes with a bang, relative to that bang.
    float clatter;
    float drive;
};

// clang-format off
//                     cylinders cycles uneven pipe  bright clatter drive
constexpr Engine kSmall  {3,     22,    0.2f,  310,  1300,  0.15f,  1.5f};
// The starter sound settles into this engine too, so a change here is heard in both.
constexpr Engine kSaloon {4,     14,    0.25f, 190,  1100,  0.2f,   2};
constexpr Engine kSports {8,     10,    0.6f,  270,  1900,  0.12f,  3.5f};
constexpr Engine kTruck  {6,      7,    0.35f, 130,  1200,  0.45f,  2.5f};
constexpr Engine kBike   {2,     25,    0.55f, 400,  2300,  0.2f,   3};
// Gives 36 bangs a second, fewer than the saloon's 56, and its long pattern of uneven strengths
// comes round just three times a second.
constexpr Engine kTank   {12,     3,    0.6f,  120,  1200,  0.6f,   4};
constexpr Engine kBoat   {2,     17,    0.3f,  160,  1000,  0.35f,  2};
// clang-format on

Signal Running(const Engine& engine, float seconds) {
    // The seed is built from the engine's own figures, 414 for the saloon, so the engines above
    // get different cylinders.
    RandomGenerator random(engine.cylinders * 100 + engine.cyclesPerSecond);
    std::vector<float> strengths(engine.cylinders);
    for (float& strength : strengths) strength = 1 - engine.unevenness * random.Value();

    // The saloon bangs 4 x 14 = 56 times a second, 0.018 s apart, which puts 112 bangs in a
    // two-second loop.
    const float gap = 1.0f / (engine.cylinders * engine.cyclesPerSecond);
    // The main tone lasts 1.6 gaps and overlaps the next bang, which keeps the row from breaking
    // into separate knocks. The last tone completes one cycle per gap, so from bang to bang it
    // joins into a steady hum at the firing rate.
    const Signal bang = Tone(Wave::Sine, gap * 1.6f, engine.pipeHz)
                            .Strike(0.0005f)
                            .Add(Tone(Wave::Sine, gap, engine.pipeHz * 2.7f).Strike(0.0005f), 0.4f)
                            .Add(Tone(Wave::Sine, gap, 1 / gap), 0.35f);
    Signal run;
    for (int i = 0; i * gap < seconds; ++i) {
        // The cylinder's own strength returns with each cycle and makes the growl; the 8% either
        // way is drawn afresh for each bang and keeps the cycles from sounding identical.
        const float strength = strengths[i % engine.cylinders] * random.Float(0.92f, 1.08f);
        run.Add(bang, strength, i * gap);
        run.Add(Tap(gap, engine.pipeHz * 4 + 400, i), engine.clatter * strength, i * gap);
    }
    // The last bangs ring past the end. Cutting them off gives the exact length that was asked
    // for.
    run.samples.resize(SamplesIn(seconds));
    // A phone plays no deep bass, so the overtones have to carry the note.
    return run.HighPass(engine.pipeHz * 0.55f, 0.5f)
        .Drive(engine.drive)
        .LowPass(engine.brightestHz);
}

// Seven engines need seven functions that take just a variation number, hence the template
// argument.
template <const Engine& engine>
Signal EngineLoop(int) {
    return Running(engine, kRawSeconds).KeepLoop(kLoopSeconds);
}

/// The starter turns over, the engine catches, flares and settles.
Signal EngineStart(int) {
    // Pairs of seconds and Hz: the engine catches at 30 Hz, flares to 95 and falls back to 42.
    const Contour flare{{0, 30}, {0.2f, 95}, {0.55f, 55}, {0.9f, 42}};
    // The parts overlap on purpose. The flare enters at 0.45 s, before the starter stops at 0.55
    // s, and the running engine joins as the starter ends. Flare and engine both finish at 1.35 s.
    return Tone(Wave::Saw, 0.55f, 170, {9, 0.15f})
        .Add(Noise(0.55f), 0.5f)
        .BandPass(750)
        .Tremolo(9, 0.8f)
        .Fade(0.02f, 0.08f)
        .Add(Tone(Wave::Saw, 0.9f, flare).LowPass(520, 2).Drive(2).Fade(0.04f, 0.55f), 0.8f, 0.45f)
        .Add(Running(kSaloon, 0.8f).Fade(0.3f, 0.4f), 0.4f, 0.55f);
}

Signal Rotor(int) {
    constexpr int kBladesPerSecond = 12;
    Signal rotor =
        Noise(kRawSeconds).LowPass(500).Add(Tone(Wave::Triangle, kRawSeconds, 1260), 0.025f);
    // The bed of noise and whine is closed into a loop first, so that the blades can then be
    // placed on its final two seconds.
    rotor.KeepLoop(kLoopSeconds);
    // Twelve blades a second make 24 beats. The last starts at 1.92 s and its 0.11 s thump runs
    // past the end, which is why the loop is wrapped once more below.
    for (int i = 0; i < kBladesPerSecond * kLoopSeconds; ++i) {
        const float at = static_cast<float>(i) / kBladesPerSecond;
        rotor.Add(Thump(0.11f, 55).Fade(0.006f, 0), 0.7f, at);
        // Every second slap is weaker, so the beats are heard in pairs.
        rotor.Add(Tap(0.09f, 420, i).LowPass(1800), i % 2 == 0 ? 1 : 0.8f, at);
    }
    return rotor.WrapAround(kLoopSeconds);
}

Signal Turret(int) {
    // All the rates fit two seconds in whole cycles: 280 of the saw, 6 of its vibrato, 1130 of the
    // whine and 36 of the tremolo. Keep new rates to multiples of a half.
    return Tone(Wave::Saw, kRawSeconds, 140, {3, 0.01f})
        .LowPass(800, 2)
        .Add(Tone(Wave::Triangle, kRawSeconds, 565), 0.25f)
        .Add(Noise(kRawSeconds).BandPass(1100, 2).Tremolo(18, 1), 1.5f)
        .KeepLoop(kLoopSeconds);
}

Signal Skid(int) {
    Signal skid = Noise(kRawSeconds).BandPass(1200, 0.8f).Gain(0.5f);
    for (const float hz : {880.0f, 1010.0f, 1830.0f}) {
        const int seed = static_cast<int>(hz);
        // So narrow a band lets little of the noise through, so it is normalised before it is
        // weighted. The weight falls with pitch: 0.8 at 880 Hz and 0.38 at 1830. Seeding by pitch
        // gives the three squeals different noise.
        skid.Add(Noise(kRawSeconds, seed).BandPass(hz, 45).Normalise(), 700 / hz);
    }
    return skid
        .Add(Tone(Wave::Triangle, kRawSeconds, 940, {11, 0.025f}).Modulate(Flutter(kRawSeconds, 9)),
             0.5f)
        .LowPass(4500)
        .KeepLoop(kLoopSeconds);
}

Signal Rolling(int) {
    // The second noise has a seed of its own, so the hiss does not simply follow the rumble.
    return Noise(kRawSeconds)
        .LowPass(240)
        .Add(Noise(kRawSeconds, 1).BandPass(850), 0.15f)
        .HighPass(40)
        .KeepLoop(kLoopSeconds);
}

/// From a knock to a wreck with broken glass.
Signal Crash(int severity) {
    // Severity runs from 0 to 2: 0.3, 0.5 and 0.7 s long, with 5, 8 and 11 clangs and a thump that
    // drops from 72 to 54 Hz. The glass has a gain of 0.14 times the severity, so a knock has
    // none, and it goes in after the drive to stay clear of the distortion.
    const float seconds = 0.3f + 0.2f * severity;
    return Noise(seconds)
        .LowPass({{0, 4000}, {seconds, 700}})
        .Modulate(Flutter(seconds, 70))
        .Strike()
        .Normalise()
        .Add(Thump(0.25f, 72 - 9 * severity), 0.8f)
        .Add(Scatter(Clang, 5 + 3 * severity, seconds * 0.6f, 420, severity), 0.7f)
        .Drive(3)
        .Add(Scatter(Clang, 16, seconds, 4200, severity), 0.14f * severity, 0.07f)
        .Reverb(0.2f, 0.4f);
}

Signal ElectricFizz(int) {
    constexpr float kSeconds = 1.1f;
    RandomGenerator random(7);
    Signal fizz = Tone(Wave::Saw, kSeconds, {{0, 120}, {kSeconds, 70}})
                      .LowPass(900)
                      .Tremolo(13, 0.6f)
                      .Fade(0.01f, kSeconds * 0.8f)
                      .Gain(0.35f);
    // Sparks come thick at first and thin out.
    for (float at = 0; at < kSeconds * 0.85f; at += random.Float(0.01f, 0.06f) * (1 + at * 3)) {
        // The wait for the next spark grows with time: 0.01 to 0.06 s at the start, two and a half
        // times that at 0.5 s. Sparks also fade, to about 0.55 of their strength by then.
        const Signal spark =
            Noise(random.Float(0.004f, 0.02f), random.Int(0, 1000)).HighPass(2600).Strike();
        fizz.Add(spark, random.Float(0.4f, 1) * (1 - at / kSeconds), at);
    }
    return fizz.Drive(2).Reverb(0.15f, 0.3f);
}

/// Two reeds a third apart.
Signal Reeds(float seconds, float hz) {
    // The pitch slides up from 93% in the first 0.03 s, as a reed does when the air reaches it.
    return Tone(Wave::Saw, seconds, {{0, hz * 0.93f}, {0.03f, hz}})
        .Add(Tone(Wave::Saw, seconds, hz * 1.24f))
        .Drive(2)
        .LowPass(hz * 5.5f, 2)
        .HighPass(hz * 0.7f)
        .Fade(0.012f, 0.05f);
}

Signal Horn(int take) {
    // The takes sound at 350, 405 and 460 Hz. The middle one is a double beep, with 0.05 s of
    // silence between its two blasts.
    const float hz = 350 + 55 * take;
    return take == 1 ? Reeds(0.15f, hz).Add(Reeds(0.35f, hz), 1, 0.2f) : Reeds(0.55f, hz);
}

Signal TruckHorn(int) {
    return Reeds(0.9f, 175).Reverb(0.25f, 0.5f);
}

Signal DoorOpen(int) {
    return Tap(0.03f, 1800)
        .Add(Clang(0.07f, 780), 0.8f, 0.06f)
        .Add(Thump(0.1f, 120), 0.6f, 0.06f)
        .Add(Whoosh(0.25f, {{0, 300}, {0.25f, 650}}), 0.25f, 0.1f);
}

Signal DoorClose(int) {
    return Thump(0.2f, 68)
        .Add(Tap(0.14f, 300), 0.9f)
        .Add(Clang(0.05f, 1150), 0.35f, 0.025f)
        .Drive(1.8f);
}

/// Slats clattering over their rails, the hum of the drum's motor, and the clunk of the stop.
Signal RollerDoor(int) {
    constexpr float kRollSeconds = 2;
    const Signal clatter = Noise(kRollSeconds).BandPass(2400, 2).Tremolo(17, 0.8f).Normalise();
    // Add changes the signal it is called on, so the const clatter is copied first. The fade comes
    // before the thump and the clang, which would otherwise be faded along with the roll they
    // bring to a stop.
    return Signal(clatter)
        .Add(Noise(kRollSeconds, 1).LowPass(400).Tremolo(6, 0.4f).Normalise(), 0.5f)
        .Add(Tone(Wave::Saw, kRollSeconds, 95).LowPass(500).Normalise(), 0.18f)
        .Fade(0.08f, 0.15f)
        .Add(Thump(0.2f, 90), 0.9f, kRollSeconds - 0.1f)
        .Add(Clang(0.12f, 640), 0.4f, kRollSeconds - 0.08f);
}

Signal Nitro(int) {
    // The thump is added after the fade, so that the kick comes at full strength while the hiss is
    // still swelling.
    return Noise(1.8f)
        .BandPass({{0, 5000}, {0.15f, 900}, {1.8f, 2400}})
        .Normalise()
        .Add(Noise(1.8f, 1).LowPass(260).Normalise(), 0.9f)
        .Add(Tone(Wave::Triangle, 1.8f, {{0, 400}, {1.8f, 1300}}), 0.08f)
        .Fade(0.03f, 1.2f)
        .Add(Thump(0.25f, 60), 0.8f);
}

/// An air wrench, a hammer, and a bell for the finished job.
Signal Repair(int) {
    const Signal wrench = Tone(Wave::Saw, 0.28f, {{0, 400}, {0.1f, 900}})
                              .Add(Noise(0.28f))
                              .BandPass(1900)
                              .Tremolo(38, 0.9f)
                              .Fade(0.01f, 0.06f)
                              .Normalise();
    // Works on a copy, because the untouched burst is needed again at 0.36 s. The hammer falls at
    // 0.75 and 0.92 s, and the bell at 1.15.
    return Signal(wrench)
        .Add(wrench, 1, 0.36f)
        .Add(Clang(0.2f, 950), 0.9f, 0.75f)
        .Add(Clang(0.2f, 980), 0.9f, 0.92f)
        .Add(Chime(0.6f, HzOfNote(88)), 0.6f, 1.15f);
}

Signal Siren(int) {
    constexpr float kWailSeconds = 4;
    constexpr float kSeconds = kWailSeconds + Signal::kLoopLeadIn;
    // Half a cycle a second makes two full wails in the four-second loop, so the pitch is back
    // where it began when the loop turns.
    constexpr Vibrato kWail{2 / kWailSeconds, 0.3f};
    return Tone(Wave::Square, kSeconds, 900, kWail)
        .BandPass(1100)
        .LowPass(3000)
        .KeepLoop(kWailSeconds);
}

/// The dispatcher's lines. A digit is a word of so many syllables, and a comma a breath.
struct RadioLine {
    // In "12,213" there is a word of one syllable, one of two, a breath, then words of two, one
    // and three. Other characters than digits and commas have no meaning here.
    std::string_view words;
    float hz;
    float syllableSeconds;
};

// The variation number is the index, so the order of the rows matters. The effects table takes its
// count from the size of this array.
constexpr std::array<RadioLine, 5> kRadioLines{{{"12,213", 112, 0.14f},
                                                {"122,132", 122, 0.13f},
                                                {"21,21,313", 136, 0.115f},
                                                {"12,12,2231", 155, 0.105f},
                                                {"21,112", 102, 0.16f}}};

Signal Babble(const RadioLine& line, int seed) {
    constexpr std::array kVowels{kAh, kEh, kEe, kOh, kOo, kUh};
    RandomGenerator random(seed);
    Signal speech;
    float at = 0;
    // The voice starts a phrase 15% high and sinks by 4% with each syllable, as in a spoken
    // sentence. The sixth syllable after a breath is down to about 0.94.
    float tune = 1.15f;
    for (const char word : line.words) {
        if (word == ',') {
            at += 0.16f;
            tune = 1.15f;
            continue;
        }
        for (int i = 0; i < word - '0'; ++i) {
            const float seconds = line.syllableSeconds * random.Float(0.8f, 1.4f);
            // The first syllable of a word is raised by 8%, which marks where words begin.
            const float hz = line.hz * tune * (i == 0 ? 1.08f : 1);
            // Six syllables in ten open with a tap for a consonant, 0.02 s ahead of the vowel.
            if (random.Chance(0.6f)) speech.Add(Tap(0.05f, random.Float(1800, 3500)), 0.35f, at);
            speech.Add(Utter({seconds, random.Pick(kVowels), random.Pick(kVowels), hz, hz * 1.05f,
                              hz * 0.93f}),
                       1, at + 0.02f);
            // Moving on by less than the syllable's length makes neighbours overlap and run
            // together within a word.
            at += seconds * 0.9f;
            tune *= 0.96f;
        }
        at += 0.04f;
    }
    return speech;
}

Signal PoliceRadio(int line) {
    const Signal squelch = Noise(0.12f).Fade(0.003f, 0.02f);
    Signal call = Tone(Wave::Sine, 0.07f, 1450).Fade(0.005f, 0.01f).Gain(0.2f);
    call.Add(Babble(kRadioLines[line], line).HighPass(450).Normalise(), 1, 0.15f);
    // The hiss is as long as the call so far, beep and speech included. The squelch is added after
    // it and so starts where the hiss stops.
    call.Add(Noise(call.Seconds()), 0.035f);
    call.Add(squelch, 0.4f, call.Seconds());
    // The filters follow the drive, so that the overtones it creates are also confined to the
    // narrow band of a radio.
    return call.Drive(4).HighPass(400).LowPass(2900, 1.4f);
}

// Crash and Horn compute from the variation number, whereas PoliceRadio indexes kRadioLines with
// it and must not be given a larger count.
constexpr Effect kVehicleEffects[] = {
    {Sound::EngineSmall, 0.21f, EngineLoop<kSmall>, Playing::Looped},
    {Sound::EngineSaloon, 0.17f, EngineLoop<kSaloon>, Playing::Looped},
    {Sound::EngineSports, 0.18f, EngineLoop<kSports>, Playing::Looped},
    {Sound::EngineTruck, 0.21f, EngineLoop<kTruck>, Playing::Looped},
    {Sound::EngineBike, 0.19f, EngineLoop<kBike>, Playing::Looped},
    {Sound::EngineTank, 0.24f, EngineLoop<kTank>, Playing::Looped},
    {Sound::EngineBoat, 0.22f, EngineLoop<kBoat>, Playing::Looped},
    {Sound::EngineStart, 0.28f, EngineStart},
    {Sound::RotorLoop, 0.42f, Rotor, Playing::Looped},
    {Sound::TurretLoop, 0.16f, Turret, Playing::Looped},
    {Sound::SkidLoop, 0.26f, Skid, Playing::Looped},
    {Sound::RollingLoop, 0.16f, Rolling, Playing::Looped},
    {Sound::Crash, 0.5f, Crash, Playing::Once, 3},
    {Sound::ElectricFizz, 0.36f, ElectricFizz},
    {Sound::Horn, 0.34f, Horn, Playing::Once, 3},
    {Sound::TruckHorn, 0.42f, TruckHorn},
    {Sound::DoorOpen, 0.36f, DoorOpen},
    {Sound::DoorClose, 0.38f, DoorClose},
    {Sound::RollerDoor, 0.3f, RollerDoor},
    {Sound::Nitro, 0.45f, Nitro},
    {Sound::Repair, 0.34f, Repair},
    {Sound::SirenLoop, 0.2f, Siren, Playing::Looped},
    {Sound::PoliceRadio, 0.4f, PoliceRadio, Playing::Once, kRadioLines.size()},
};

}  // namespace

std::span<const Effect> VehicleEffects() {
    return kVehicleEffects;
}

}  // namespace content::synth
