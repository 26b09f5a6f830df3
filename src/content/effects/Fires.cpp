/*
 * Builds the looping effects: smoke, fire, a burning body, a swimmer's splash and jet flames.
 * `Smoke` and `Flames` give settings scaled to a size, and the public functions adjust them where
 * needed and attach them to a new child object. Apart from the body flames, which wait to be
 * played, they run while their child is active.
 */
#include "content/art/Palette.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"

namespace content {
namespace {

using Settings = ParticleSettings;

constexpr Color kSoot = Color::Hex(0x3A3A44, 0.8f);

// `size` scales lengths and speeds but not the rate or lifetimes, so about 14 puffs are in the air
// at any size (9 a second for some 1.55 s). The gradient is white and varies only in alpha, which
// leaves the tint to `color`. It starts clear so that new puffs do not pop into view.
Settings Smoke(Color color, float size) {
    return {.loop = true,
            .playOnEnable = true,
            .rate = 9,
            .radius = 0.25f * size,
            .coneAngle = 14,
            .lifetime = {1.2f, 1.9f},
            .speed = {1.2f * size, 2 * size},
            .size = 1.3f * size,
            .sizeSpread = 0.25f,
            .color = color,
            .angle = {0, 360},
            .spin = {-40, 40},
            .sizeOverLife = {{0, 0.25f}, {0.4f, 0.7f}, {1, 1}},
            .colorOverLife = {{0, kWhite.WithAlpha(0)},
                              {0.12f, kWhite},
                              {0.4f, kWhite.WithAlpha(0.7f)},
                              {1, kWhite.WithAlpha(0)}}};
}

// No `color` is set, as the fire gradient brings its own hues.
Settings Flames(float size) {
    return {.loop = true,
            .playOnEnable = true,
            .rate = 26,
            .radius = 0.4f * size,
            .coneAngle = 6,
            .lifetime = {0.4f, 0.7f},
            .speed = {1.2f * size, 2.2f * size},
            .size = 0.95f * size,
            .sizeSpread = 0.3f,
            .angle = {-14, 14},
            .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {1, 0.35f}},
            .colorOverLife = FireColors()};
}

}  // namespace

ParticleSystem& AddBodyFlames(Object& model) {
    Settings flames = Flames(0.7f);
    flames.playOnEnable = false;
    flames.rate = 40;
    // Sent nowhere and buoyant, they rise from a body that stands or lies.
    flames.shape = Settings::Shape::Sphere;
    // Replaces the 0.28 that `Flames` works out for size 0.7, to spread the fire over a whole
    // body.
    flames.radius = 0.42f;
    flames.speed = {0, 0.3f};
    flames.gravity = -0.7f;
    return AddParticles(model.AddChild("Flames", {0, 1, 0}), Speck::Flame, Shine::Bright, flames);
}

Object& AddSwimSplash(Object& character, float height) {
    // The ripples float a little over the water, which would otherwise cut through them.
    constexpr float kRippleLift = 0.05f;
    Object& splash = character.AddChild("Splash", {0, height + kRippleLift, 0.2f}, Upwards());
    // Has to come before the systems are added, since both play on enabling and the splash starts
    // off.
    splash.SetActive(false);
    // Rings lie flat and grow in place from 0.48 to 2.4. At 2.5 a second for 1.4 s, three or four
    // show at once.
    AddParticles(splash, Speck::Ring, Shine::Matt,
                 {.loop = true,
                  .playOnEnable = true,
                  .rate = 2.5f,
                  .lifetime = {1.4f},
                  .speed = {0},
                  .size = 2.4f,
                  .color = kWhite.WithAlpha(0.75f),
                  .sizeOverLife = {{0, 0.2f}, {1, 1}},
                  .colorOverLife = FadeFrom(0.15f),
                  .facing = Settings::Facing::Level});
    // Nine drops leave together every 0.6 s. They live 0.55 s at most, so one splash is over
    // before the next begins.
    AddParticles(splash, Speck::Drop, Shine::Matt,
                 {.duration = 0.6f,
                  .loop = true,
                  .playOnEnable = true,
                  .bursts = {{0, 9}},
                  .radius = 0.45f,
                  .coneAngle = 35,
                  .lifetime = {0.35f, 0.55f},
                  .speed = {1.5f, 2.8f},
                  .size = 0.09f,
                  .sizeSpread = 0.5f,
                  .color = Color::Hex(0xE6F7FF),
                  .gravity = 1,
                  .colorOverLife = FadeFrom(0.6f)});
    return splash;
}

ParticleSystem& AddSmoke(Object& parent, Vec3 place, Color color, float size) {
    return AddParticles(parent.AddChild("Smoke", place, Upwards()), Speck::Puff, Shine::Matt,
                        Smoke(color, size));
}

ParticleSystem& AddFire(Object& parent, Vec3 place, float size) {
    Object& fire = parent.AddChild("Fire", place, Upwards());
    ParticleSystem& flames = AddParticles(fire, Speck::Flame, Shine::Bright, Flames(size));
    // Forward is up here, because the fire's child is turned upwards. The smoke thus starts above
    // the flames, 0.6 m at size 1.
    AddParticles(fire.AddChild("Smoke", kForward * 0.6f * size), Speck::Puff, Shine::Matt,
                 Smoke(kSoot, size * 1.15f));
    // This is the flames' system alone. The smoke has its own on a child, so settings changed
    // through this reference do not reach it.
    return flames;
}

// Local space keeps the jet attached to a moving nozzle. Its length follows from speed and
// lifetime: at most 20 widths a second for 0.17 s, or 3.4 widths. `color` is part of the gradient
// and not a tint, so that the root of the jet stays white.
ParticleSystem& AddJetFlame(Object& parent, Vec3 place, Quat rotation, float width, Color color) {
    return AddParticles(
        parent.AddChild("Jet", place, rotation), Speck::Streak, Shine::Bright,
        {.loop = true,
         .playOnEnable = true,
         .rate = 90,
         .radius = width * 0.1f,
         .coneAngle = 5,
         .space = Settings::Space::Local,
         .lifetime = {0.1f, 0.17f},
         .speed = {width * 14, width * 20},
         .size = width,
         .sizeSpread = 0.2f,
         .sizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.3f}},
         .colorOverLife = {{0, kWhite}, {0.35f, color}, {1, color.Shaded(0.8f).WithAlpha(0)}},
         .facing = Settings::Facing::Stretched,
         .lengthScale = 2.2f});
}

}  // namespace content
