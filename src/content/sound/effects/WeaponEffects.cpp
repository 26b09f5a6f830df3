/*
 * Makes the sounds of guns, explosions, reloads and gadgets by layering noise, tones and short
 * hits. The guns share one template, Shot, fed by a row of numbers each, while the other sounds
 * have functions of their own built on helpers such as Blast, Flame, Barrels and Latch. A table
 * ties a Sound to a loudness, the function that makes it and, for loops, Playing::Looped, and
 * WeaponEffects hands that table out. Order matters within a chain: a Normalise before an Add
 * makes the added gain relative to a known peak, and what is added after a Drive escapes its
 * distortion.
 */
#include "content/sound/effects/Effect.h"
#include "content/sound/synth/Sources.h"

namespace content::synth {
namespace {

/// A shot is a sharp crack, a blast of gas, a blow in the chest, and the street's answer.
struct Gun {
    // The blast's pitch also sets the filters: it closes from four times blastHz to half of it,
    // and the echo is cut at twice blastHz.
    float crackHz, blastHz, thumpHz;
    float seconds;
    // Shot multiplies this by 0.6, so the cannon's 1.2 becomes a gain of 0.72.
    float thump;  ///< How much of the low blow there is.
    float drive;
    float echoSeconds;
    // Zero, the default for a row that leaves it out, means no clatter is added.
    float boltHz = 0;  ///< The clatter of a gun that loads itself.
};

// clang-format off
//                       crack  blast  thump  seconds thump drive echo   bolt
constexpr Gun kPistol   {3200,  1300,  130,   0.16f,  0.6f, 3,    0.45f, 2300};
constexpr Gun kRevolver {2300,   750,   85,   0.32f,  0.9f, 4.5f, 0.9f};
constexpr Gun kUzi      {3800,  1700,  170,   0.09f,  0.5f, 3,    0.25f, 1500};
constexpr Gun kScorp    {5500,  2700,  230,   0.08f,  0.4f, 4,    0.2f,  3100};
constexpr Gun kShotgun  {1700,   480,   58,   0.48f,  1.0f, 5,    0.9f};
constexpr Gun kApc9     {1500,   850,  150,   0.09f,  1.1f, 2.5f, 0.18f, 1900};
constexpr Gun kM16      {4800,  1900,  110,   0.15f,  0.6f, 5,    0.55f, 2700};
constexpr Gun kAk47     {2400,   800,   80,   0.19f,  0.9f, 5,    0.55f, 1050};
constexpr Gun kSniper   {5200,  1100,   62,   0.4f,   0.9f, 6,    1.8f};
constexpr Gun kMinigun  {2900,  1000,   98,   0.08f,  0.9f, 4,    0.2f};
constexpr Gun kCannon   {1300,   260,   40,   1.0f,   1.2f, 6,    1.8f};
// clang-format on

template <const Gun& gun>
Signal Shot(int) {
    // The filter falls fast for the first quarter and slowly after it. For the pistol it goes from
    // 5200 Hz to 1950 Hz at 0.04 s, and to 650 Hz at 0.16 s.
    const Contour closing{{0, gun.blastHz * 4},
                          {gun.seconds / 4, gun.blastHz * 1.5f},
                          {gun.seconds, gun.blastHz / 2}};
    // Normalising first gives the crack and thump the same balance against the blast in all guns,
    // whatever the filter took away.
    Signal shot = Noise(gun.seconds).LowPass(closing, 1.3f).Strike().Normalise();
    shot.Add(Tap(0.03f, gun.crackHz), 0.9f).Add(Thump(gun.seconds, gun.thumpHz), gun.thump * 0.6f);
    shot.Drive(gun.drive);
    // Added after the drive, so the clatter stays clear of the distortion, and 45 ms late, so it
    // follows the crack.
    if (gun.boltHz > 0) shot.Add(Clang(0.05f, gun.boltHz), 0.22f, 0.045f);
    // The argument is worked out before Add runs, so the echo is made from the shot and its bolt,
    // not from itself.
    return shot.Add(shot.Reflections(gun.echoSeconds, 1.6f).LowPass(gun.blastHz * 2), 0.3f);
}

// Scatter wants a function of length and pitch. Tap is also called with a third argument in
// RopePull, so this gives it the two-parameter form.
Signal Debris(float seconds, float hz) {
    return Tap(seconds, hz);
}

Signal Blast(float seconds, float thumpHz) {
    // The points scale with the length: a blast of 1.8 s has dulled to 380 Hz by 0.6 s, one of 3 s
    // by 1 s.
    const Contour closing{{0, 5000}, {seconds / 14, 1100}, {seconds / 3, 380}, {seconds, 130}};
    // Crack, rumble and thump go through the drive together and fuse. The debris comes after it,
    // from 0.2 s on, so that its taps stay distinct, and the reverb then covers everything.
    return Noise(seconds)
        .LowPass(closing)
        .Strike(0.003f)
        .Normalise()
        .Add(
            Noise(seconds, 1).LowPass(160).Modulate(Flutter(seconds, 14)).Strike(0.03f).Normalise(),
            0.8f)
        .Add(Thump(seconds / 2, thumpHz), 0.7f)
        .Drive(4)
        .Add(Scatter(Debris, 24, seconds * 0.6f, 1800), 0.12f, 0.2f)
        .Reverb(0.3f, 1);
}

Signal Explosion(int) {
    return Blast(1.8f, 48);
}

Signal BigExplosion(int) {
    // The second, shorter blast starts at 0.22 s and its own 1.5 s end well inside the first one's
    // 3 s. The last, gentle drive binds the layers.
    return Blast(3, 36)
        .Add(Blast(1.5f, 55), 0.55f, 0.22f)
        .Add(Scatter(Clang, 12, 1.4f, 900), 0.12f, 0.5f)
        .Drive(1.3f);
}

Signal GrenadeThrow(int) {
    // The gain comes before the Add, so it lowers the clang alone. The whoosh starts at 0.06 s,
    // while the clang still rings.
    return Clang(0.15f, 2900)
        .Gain(0.6f)
        .Add(Whoosh(0.32f, {{0, 300}, {0.13f, 1000}, {0.32f, 400}}), 1, 0.06f);
}

Signal RocketLaunch(int) {
    return Noise(1.3f)
        .BandPass({{0, 500}, {0.12f, 2400}, {1.3f, 600}})
        .Modulate(Flutter(1.3f, 120))
        .Strike(0.08f)
        .Normalise()
        .Add(Thump(0.3f, 65), 0.8f)
        .Add(Tap(0.1f, 700), 0.7f)
        .Drive(3)
        .Reverb(0.25f, 0.7f);
}

/// Burning gas: a fluttering roar under a hiss.
Signal Flame(float seconds, float roarHz, float hiss) {
    // The roar is normalised before the hiss joins, so `hiss` is a share of the roar's peak
    // whatever `roarHz` is.
    return Noise(seconds)
        .LowPass(roarHz, 1.2f)
        .Modulate(Flutter(seconds, 40))
        .Normalise()
        .Add(Noise(seconds, 1).BandPass(2800, 0.8f), hiss)
        .Drive(1.6f);
}

Signal FlameThrower(int) {
    return Flame(0.5f, 550, 0.14f).Add(Scatter(Debris, 6, 0.35f, 2500), 0.2f).Fade(0.06f, 0.3f);
}

Signal Jetpack(int) {
    // A loop is made longer than it will last by the lead-in, and KeepLoop is then given the
    // length without it. The whine has to be added before that, to be part of the same cut.
    constexpr float kSeconds = 2 + Signal::kLoopLeadIn;
    return Flame(kSeconds, 380, 0.25f)
        .Add(Tone(Wave::Sine, kSeconds, 1850, {3, 0.004f}), 0.035f)
        .KeepLoop(2);
}

constexpr float kSpinSeconds = 0.6f;
// The speed at which SpinUp ends, SpinLoop holds and SpinDown starts, so the three meet at one
// pitch. Being whole, it also lets the tones of the one-second loop, at 36, 180 and 900 Hz, finish
// on whole cycles.
constexpr float kBarrelsHz = 36;

/// The motor and rattle of barrels that pass `from`, and at the end `to`, times a second.
Signal Barrels(float seconds, float from, float to) {
    // Scales the same sweep for each layer, so rattle, motor and whine keep their ratios of 1, 5
    // and 25 as the speed changes. Spinning up from 5 to 36, the motor goes from 25 to 180 Hz.
    const auto times = [&](float ratio) {
        return Contour{{0, from * ratio}, {seconds, to * ratio}};
    };
    return Noise(seconds)
        .BandPass(1800, 1.5f)
        .Modulate(Tone(Wave::Saw, seconds, times(1)))
        .Add(Tone(Wave::Saw, seconds, times(5)).LowPass(1500), 0.25f)
        .Add(Tone(Wave::Sine, seconds, times(25)), 0.12f);
}

Signal SpinUp(int) {
    // The fade at the end is a mere 15 ms, enough to avoid a click without leaving a dip before
    // the steady sound.
    return Barrels(kSpinSeconds, 5, kBarrelsHz).Fade(0.15f, 0.015f);
}

Signal SpinLoop(int) {
    return Barrels(1 + Signal::kLoopLeadIn, kBarrelsHz, kBarrelsHz).KeepLoop(1);
}

Signal SpinDown(int) {
    return Barrels(1, kBarrelsHz, 4).Fade(0.01f, 0.7f);
}

Signal EyeLaser(int) {
    // The pitch drops from 2400 to 900 Hz in the first 0.06 s, which gives the zap, then sinks
    // slowly. The fade precedes the reverb, so the reverb's tail is not cut.
    return Tone(Wave::Saw, 0.35f, {{0, 2400}, {0.06f, 900}, {0.35f, 520}}, {55, 0.07f})
        .LowPass(3800, 2)
        .Add(Tone(Wave::Square, 0.35f, 110).LowPass(900), 0.6f)
        .Fade(0.005f, 0.27f)
        .Reverb(0.25f, 0.3f);
}

/// Metal that snaps home.
Signal Latch(float hz) {
    // Tap and thump follow the clang's pitch: at 2100 Hz they lie at 1050 and about 233 Hz.
    // Normalising last lets callers weigh latches of different pitch by gain alone.
    return Clang(0.06f, hz).Add(Tap(0.05f, hz / 2)).Add(Thump(0.06f, hz / 9), 0.5f).Normalise();
}

/// Metal drawn over metal.
Signal Slide(float seconds, float hz) {
    return Whoosh(seconds, {{0, hz}, {seconds, hz * 1.6f}}).Tremolo(70, 0.6f).Gain(0.35f);
}

/// The magazine out, a new one in, and the action worked.
Signal ChangeMagazine(float seconds, float hz) {
    // Slides lead into the latches they end in: the new magazine starts 0.08 s before it clicks
    // home. With 0.9 s, it clicks at 0.405 s, the action at 0.74 s, and the last latch starts at
    // 0.84 s, to end with its 0.06 s right at 0.9 s. `seconds` must be at least 0.26, or a start
    // time would be negative.
    return Latch(hz * 1.2f)
        .Gain(0.5f)
        .Add(Slide(0.14f, hz), 1, 0.04f)
        .Add(Slide(0.1f, hz * 0.7f), 1, seconds * 0.45f - 0.08f)
        .Add(Latch(hz * 0.7f), 1, seconds * 0.45f)
        .Add(Slide(0.12f, hz * 1.3f), 1, seconds - 0.26f)
        .Add(Latch(hz * 1.3f), 0.6f, seconds - 0.16f)
        .Add(Latch(hz), 1, seconds - 0.06f);
}

Signal ReloadLight(int) {
    return ChangeMagazine(0.9f, 2100);
}

Signal ReloadHeavy(int) {
    return ChangeMagazine(1.35f, 1350);
}

Signal ReloadShotgun(int) {
    Signal reload;
    // Three shells, each latch a little higher than the last: 1250, 1304 and 1358 Hz. The pump
    // follows from 0.88 s.
    for (const float at : {0.0f, 0.27f, 0.54f})
        reload.Add(Slide(0.07f, 1500), 0.8f, at).Add(Latch(1250 + at * 200), 0.5f, at + 0.06f);
    return reload.Add(Slide(0.12f, 900), 1.5f, 0.88f)
        .Add(Latch(950), 0.9f, 0.98f)
        .Add(Latch(1300), 1, 1.15f);
}

Signal ReloadRocket(int) {
    // The rocket slides in from 0.25 to 0.8 s, and the clang and thump at 0.78 s overlap its end,
    // so it seems to hit the stop.
    return Latch(800)
        .Gain(0.6f)
        .Add(Slide(0.55f, 420), 1.4f, 0.25f)
        .Add(Clang(0.3f, 310), 0.9f, 0.78f)
        .Add(Thump(0.15f, 90), 0.6f, 0.78f)
        .Add(Latch(1200), 0.8f, 1.2f);
}

Signal EmptyClick(int) {
    return Clang(0.04f, 2500).Add(Tap(0.02f, 1300), 0.6f, 0.025f);
}

Signal RopeThrow(int) {
    return Whoosh(0.35f, {{0, 700}, {0.35f, 3800}})
        .Tremolo(48, 0.5f)
        .Add(Thump(0.08f, 170), 0.8f)
        .Add(Tap(0.04f, 2000), 0.7f);
}

/// A winch's ratchet and whirr, and the wind of the flight.
Signal RopePull(int) {
    constexpr float kSeconds = 1 + Signal::kLoopLeadIn;
    Signal winch = Noise(kSeconds).BandPass(700).Add(
        Tone(Wave::Saw, kSeconds, 310, {4, 0.02f}).LowPass(1400), 0.12f);
    // The ratchet is added after the cut, straight onto the finished second, so its timing does
    // not depend on the lead-in.
    winch.KeepLoop(1);
    constexpr int kTeeth = 25;
    // Teeth fall 0.04 s apart, from 0.01 to 0.97 s. The last ends at 0.99 s, so it does not
    // lengthen the loop, and the gap across the seam is 0.04 s as well.
    for (int i = 0; i < kTeeth; ++i) winch.Add(Tap(0.02f, 2400, i), 0.45f, (i + 0.25f) / kTeeth);
    return winch;
}

// Quick-firing guns are quieter, since their shots pile up.
constexpr Effect kWeaponEffects[] = {
    {Sound::Pistol, 0.55f, Shot<kPistol>},
    {Sound::Revolver, 0.56f, Shot<kRevolver>},
    {Sound::Uzi, 0.45f, Shot<kUzi>},
    {Sound::Scorp, 0.45f, Shot<kScorp>},
    {Sound::Shotgun, 0.6f, Shot<kShotgun>},
    {Sound::Apc9, 0.5f, Shot<kApc9>},
    {Sound::M16, 0.42f, Shot<kM16>},
    {Sound::Ak47, 0.43f, Shot<kAk47>},
    {Sound::SniperRifle, 0.6f, Shot<kSniper>},
    {Sound::MinigunShot, 0.34f, Shot<kMinigun>},
    {Sound::TankCannon, 0.65f, Shot<kCannon>},
    {Sound::GrenadeThrow, 0.28f, GrenadeThrow},
    {Sound::RocketLaunch, 0.52f, RocketLaunch},
    {Sound::FlameThrower, 0.22f, FlameThrower},
    {Sound::MinigunSpinUp, 0.22f, SpinUp},
    {Sound::MinigunLoop, 0.22f, SpinLoop, Playing::Looped},
    {Sound::MinigunSpinDown, 0.22f, SpinDown},
    {Sound::EyeLaser, 0.26f, EyeLaser},
    {Sound::ReloadLight, 0.45f, ReloadLight},
    {Sound::ReloadHeavy, 0.48f, ReloadHeavy},
    {Sound::ReloadShotgun, 0.48f, ReloadShotgun},
    {Sound::ReloadRocket, 0.36f, ReloadRocket},
    {Sound::EmptyClick, 0.4f, EmptyClick},
    {Sound::Explosion, 0.62f, Explosion},
    {Sound::BigExplosion, 0.66f, BigExplosion},
    {Sound::RopeThrow, 0.45f, RopeThrow},
    {Sound::RopePullLoop, 0.24f, RopePull, Playing::Looped},
    {Sound::JetpackLoop, 0.3f, Jetpack, Playing::Looped},
};

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const Effect> WeaponEffects() {
    return kWeaponEffects;
}

}  // namespace content::synth
