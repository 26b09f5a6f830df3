/*
 * Builds one-shot particle effects by stacking a few particle systems on an object and its
 * children. Settings pass through `Burst`, which makes them a single puff of particles, or first
 * through `Blast`, which also starts them on enabling and spreads them over a hemisphere. Effects
 * made with `Blast` and `AddFlutter` start when their object is switched on, whereas hits,
 * ricochets and gunfire use plain `Burst` and wait to be played.
 */
#include "content/effects/Bursts.h"

#include "content/art/Palette.h"
#include "content/effects/Particles.h"

namespace content::bursts {
namespace {

using Settings = ParticleSettings;

// A burst fires at time 0 of this cycle. How long the particles stay in sight depends on their own
// lifetime, which is often longer.
constexpr float kCycleSeconds = 0.2f;
constexpr Color kSpark = Color::Hex(0xFFD966);

/// `count` particles at the start of a cycle.
Settings Burst(int count, Settings settings) {
    // Overwrites the duration and burst list of the settings it is given, so callers leave both
    // out.
    settings.duration = kCycleSeconds;
    settings.bursts = {{0, count}};
    return settings;
}

/// The same, all round +z, as soon as the object is switched on.
Settings Blast(int count, Settings settings) {
    // Sets the shape as well, so an effect that needs a cone has to use `Burst` and ask for
    // `playOnEnable` itself, as `AddFlutter` does.
    settings.playOnEnable = true;
    settings.shape = Settings::Shape::Hemisphere;
    return Burst(count, std::move(settings));
}

/// Light pieces that are thrown up and flutter down.
void AddFlutter(Object& object, int count, Color color, float size, float drag) {
    // The pieces get a child of their own, turned so that its +z points up. They therefore fly
    // upwards however the effect's object is turned. Each call adds another child with the same
    // name.
    AddParticles(object.AddChild("Pieces", Vec3{0}, Upwards()), Speck::Chip, Shine::Matt,
                 Burst(count, {.playOnEnable = true,
                               .radius = 0.3f,
                               .coneAngle = 55,
                               .lifetime = {1.2f, 2},
                               .speed = {3, 7},
                               .size = size,
                               .sizeSpread = 0.3f,
                               .color = color,
                               .angle = {0, 360},
                               .spin = {-400, 400},
                               .gravity = 0.6f,
                               .drag = drag,
                               .colorOverLife = FadeFrom(0.75f)}));
}

// One particle that stays where it is. It keeps its full colour for 0.2 of its 0.25 s, which is
// 0.05 s, and fades over the rest.
void AddFlash(Object& object, float size, Color color) {
    AddParticles(object, Speck::Glow, Shine::Glare,
                 Blast(1, {.lifetime = {0.25f},
                           .speed = {0},
                           .size = size,
                           .color = color,
                           .colorOverLife = FadeFrom(0.2f)}));
}

}  // namespace

// Speeds and most sizes grow with `radius` but lifetimes do not, so a bigger blast spreads faster
// and does not last longer. At radius 5 the dome is 0.75 m up and the first puffs leave at 7.5 to
// 21 m/s.
void AddExplosion(Object& object, float radius) {
    // Most go off on the ground, which would cut off whatever was sent downwards.
    Object& dome = object.AddChild("Dome", kUp * radius * 0.15f, Upwards());
    // The heart of the fireball: strong drag stops the fast puffs early, which keeps them together
    // as a ball, and negative gravity then lets them rise.
    AddParticles(dome, Speck::Puff, Shine::Bright,
                 Blast(20, {.radius = radius * 0.2f,
                            .lifetime = {0.45f, 0.8f},
                            .speed = {radius * 1.5f, radius * 4.2f},
                            .size = radius * 0.7f,
                            .sizeSpread = 0.3f,
                            .angle = {0, 360},
                            .spin = {-70, 70},
                            .gravity = -0.9f,
                            .drag = 5.5f,
                            .sizeOverLife = {{0, 0.35f}, {0.22f, 1}, {1, 0.75f}},
                            .colorOverLife = FireColors()}));
    // Flames have a top and a bottom, so they lean at most 25 degrees and do not spin, unlike the
    // round puffs.
    AddParticles(dome, Speck::Flame, Shine::Bright,
                 Blast(14, {.radius = radius * 0.3f,
                            .lifetime = {0.6f, 1},
                            .speed = {radius, radius * 3},
                            .size = radius * 0.55f,
                            .sizeSpread = 0.3f,
                            .angle = {-25, 25},
                            .gravity = -0.6f,
                            .drag = 5,
                            .sizeOverLife = {{0, 0.2f}, {0.3f, 1}, {1, 0.3f}},
                            .colorOverLife = FireColors()}));
    // Smoke lives for 1 to 1.6 s, while the fireball is gone by 0.8 s and the flames by 1 s, so it
    // is what remains at the end. It is matt, which draws it beneath the bright layers.
    AddParticles(dome, Speck::Puff, Shine::Matt,
                 Blast(11, {.radius = radius * 0.35f,
                            .lifetime = {1, 1.6f},
                            .speed = {radius * 0.8f, radius * 2},
                            .size = radius,
                            .sizeSpread = 0.25f,
                            .color = Color::Hex(0x4A4852, 0.6f),
                            .angle = {0, 360},
                            .spin = {-30, 30},
                            .gravity = -1.2f,
                            .drag = 3,
                            .sizeOverLife = {{0, 0.2f}, {0.3f, 0.85f}, {1, 1.1f}},
                            .colorOverLife = FadeFrom(0.4f)}));
    // Sparks have little drag and a positive gravity, so they outrun the fireball and then drop.
    // Their width is fixed at 0.2 and does not follow `radius`.
    AddParticles(dome, Speck::Streak, Shine::Bright,
                 Blast(28, {.lifetime = {0.4f, 1},
                            .speed = {radius * 3, radius * 6.5f},
                            .size = 0.2f,
                            .color = kSpark,
                            .gravity = 1.2f,
                            .drag = 1.2f,
                            .colorOverLife = FadeFrom(0.6f),
                            .facing = Settings::Facing::Stretched,
                            .lengthScale = 6}));
    // A single flat ring that spreads by growing, not by moving. At radius 5 its full size is 20,
    // so it goes from 2 at the start through 14 at 0.14 s to 20 at 0.35 s. It hangs on the object
    // and not on the dome, which keeps it 0.2 m above the origin for any radius.
    AddParticles(object.AddChild("Shock wave", {0, 0.2f, 0}), Speck::Ring, Shine::Bright,
                 Blast(1, {.lifetime = {0.35f},
                           .speed = {0},
                           .size = radius * 4,
                           .color = palette::kLampGlow.WithAlpha(0.8f),
                           .sizeOverLife = {{0, 0.1f}, {0.4f, 0.7f}, {1, 1}},
                           .colorOverLife = FadeFrom(0.3f),
                           .facing = Settings::Facing::Level}));
    AddFlash(dome, radius * 2.4f, palette::kOrange);
}

void AddBanknotes(Object& object) {
    AddFlash(object, 2, palette::kLampGlow);
    // The high drag brakes the notes soon after they are thrown, so they sink slowly.
    // `AddSplinters` passes a tenth of it for heavier pieces.
    AddFlutter(object, 26, palette::kGrass, 0.26f, 3);
}

void AddConfetti(Object& object) {
    AddFlash(object, 1.8f, kWhite);
    // Three systems of 12 make 36 pieces, since a system has one colour here.
    for (const Color color : {palette::kChalk, palette::kCabYellow, palette::kCoral})
        AddFlutter(object, 12, color, 0.24f, 2.5f);
}

void AddSplinters(Object& object) {
    // The dust spreads around the object's own +z, while the splinters below go up through their
    // turned child.
    AddParticles(object, Speck::Puff, Shine::Matt,
                 Blast(7, {.lifetime = {0.5f, 0.9f},
                           .speed = {1, 3},
                           .size = 1,
                           .color = palette::kSand.WithAlpha(0.8f),
                           .angle = {0, 360},
                           .drag = 3,
                           .sizeOverLife = {{0, 0.4f}, {1, 1}},
                           .colorOverLife = FadeFrom(0.3f)}));
    AddFlutter(object, 16, palette::kTimber, 0.3f, 0.3f);
}

void AddHitPuff(Object& object) {
    AddParticles(object, Speck::Puff, Shine::Bright,
                 Burst(4, {.coneAngle = 70,
                           .lifetime = {0.2f, 0.35f},
                           .speed = {0.8f, 2.2f},
                           .size = 0.42f,
                           .sizeSpread = 0.3f,
                           .color = palette::kSignalRed,
                           .angle = {0, 360},
                           .drag = 5,
                           .sizeOverLife = {{0, 0.5f}, {0.3f, 1}, {1, 0.7f}},
                           .colorOverLife = FadeFrom(0.4f)}));
    // The drops vanish by shrinking and not by fading: one that lives 0.5 s keeps its size for 0.3
    // s and is down to nothing at the end.
    AddParticles(object, Speck::Drop, Shine::Bright,
                 Burst(8, {.coneAngle = 75,
                           .lifetime = {0.3f, 0.55f},
                           .speed = {1.5f, 4},
                           .size = 0.07f,
                           .sizeSpread = 0.4f,
                           .color = palette::kSignalRed.Shaded(0.8f),
                           .gravity = 1,
                           .sizeOverLife = {{0.6f, 1}, {1, 0}}}));
}

void AddRicochet(Object& object) {
    AddParticles(object, Speck::Streak, Shine::Bright,
                 Burst(7, {.coneAngle = 65,
                           .lifetime = {0.12f, 0.3f},
                           .speed = {3, 8},
                           .size = 0.045f,
                           .color = kSpark,
                           .gravity = 1,
                           .colorOverLife = FadeFrom(0.6f),
                           .facing = Settings::Facing::Stretched,
                           .lengthScale = 5}));
    // A child is needed for the offset, which starts the dust 0.1 m along the effect's +z. The
    // sparks start at the origin itself.
    AddParticles(object.AddChild("Dust", kForward * 0.1f), Speck::Puff, Shine::Matt,
                 Burst(3, {.coneAngle = 30,
                           .lifetime = {0.35f, 0.6f},
                           .speed = {0.5f, 2},
                           .size = 0.45f,
                           .color = palette::kStone.WithAlpha(0.8f),
                           .angle = {0, 360},
                           .drag = 4,
                           .sizeOverLife = {{0, 0.4f}, {1, 1}},
                           .colorOverLife = FadeFrom(0.2f)}));
}

// Local space keeps the flash on the muzzle while the weapon moves. The wide range of speeds
// strings the three stars out along the barrel's line: at size 2 they do 8 to 48 m/s, and the
// fastest gets about 2.9 m in 0.06 s.
void AddMuzzleFlash(Object& object, float size) {
    AddParticles(object, Speck::Star, Shine::Bright,
                 Burst(3, {.coneAngle = 4,
                           .space = Settings::Space::Local,
                           .lifetime = {0.04f, 0.06f},
                           .speed = {size * 4, size * 24},
                           .size = size,
                           .sizeSpread = 0.3f,
                           .color = Color::Hex(0xFFF0A8),
                           .angle = {0, 360},
                           .sizeOverLife = {{0, 1}, {1, 0.5f}}}));
}

// Smoke leaves fast and is braked by drag, so it hangs in front of the muzzle. At size 1.8 a
// typical puff swells from 0.54 to 2.16.
void AddGunSmoke(Object& object, float size) {
    AddParticles(object, Speck::Puff, Shine::Matt,
                 Burst(5, {.coneAngle = 18,
                           .lifetime = {0.4f, 0.9f},
                           .speed = {size * 2, size * 9},
                           .size = size,
                           .sizeSpread = 0.3f,
                           .color = palette::kChalk.WithAlpha(0.55f),
                           .angle = {0, 360},
                           .gravity = -0.1f,
                           .drag = 4,
                           .sizeOverLife = {{0, 0.3f}, {1, 1.2f}},
                           .colorOverLife = FadeFrom(0.1f)}));
}

}  // namespace content::bursts
