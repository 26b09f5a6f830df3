/*
 * Builds the beam that a head shoots from its eyes, with a glitter, two rays and the sparks of the
 * spot it hits. One LaserColor holds three colour sets and refers to all these parts. AddEyeLaser
 * builds on AddLaserLights and adds a LaserBeam that shares the line, the glitter and the sparks
 * with it. The eye parts hang on one child of the head, and the spot on another.
 */
#include "content/gear/EyeLaser.h"

#include "character/special/LaserBeam.h"
#include "character/special/LaserColor.h"
#include "content/effects/Particles.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Painter.h"

namespace content {
namespace {

using Corvane::LaserColor;
using Settings = ParticleSettings;

constexpr Vec3 kBetweenEyes{0, 0.095f, 0.11f};
constexpr float kEyeOffset = 0.036f;

// `rgb` is 0xRRGGBB. The first gradient turns from pale to full colour within 3% and stays opaque;
// the other two end in the same colour at zero alpha, so they fade without a shift in hue.
LaserColor::Gradients ColorsOf(std::uint32_t rgb) {
    const Color color = Color::Hex(rgb);
    const Color pale = Lerp(color, kWhite, 0.6f);
    return {Gradient{{0, pale}, {0.03f, color}},
            Gradient{{0, pale}, {0.4f, color}, {1, color.WithAlpha(0)}},
            Gradient{{0, color}, {1, color.WithAlpha(0)}}};
}

/// Two rays side by side in one soft band.
TexturePtr PaintBeam() {
    constexpr Color kNothing = kWhite.WithAlpha(0);
    Painter painter{{4, 64}, kNothing};
    const Color halo = kWhite.Shaded(0.7f);
    // The halves mirror each other: the halo climbs from clear at rows 0 and 64 to its strongest
    // at row 32, so they meet without a seam.
    painter.Box({0, 0}, {4, 32}).Fill(Brush::Linear({0, 0}, kNothing, {0, 32}, halo));
    painter.Box({0, 32}, {4, 32}).Fill(Brush::Linear({0, 64}, kNothing, {0, 32}, halo));
    // The bars cover rows 14 to 29 and 35 to 50, so their centres lie 21 of 64 rows apart. On a
    // beam 0.24 wide that is about 0.079, near the 0.072 between the rays of AddEyeRay.
    return painter.Box({0, 14}, {4, 15}).Box({0, 35}, {4, 15}).Fill(kWhite).Finish();
}

LineRenderer& AddBeam(Object& eyes) {
    auto& beam = eyes.Add<LineRenderer>(MakeMaterial(
        {.texture = PaintBeam(), .blend = Material::Blend::Alpha, .lit = false, .twoSided = true}));
    // The points are in the space of the eyes, so the beam turns with the head.
    beam.worldSpace = false;
    beam.width = 0.24f;
    return beam;
}

ParticleSystem& AddEyeRay(Object& eyes, float side) {
    return AddParticles(eyes.AddChild("Ray", kRight * kEyeOffset * side), Speck::Streak,
                        Shine::Glare,
                        {.loop = true,
                         .rate = 40,
                         .coneAngle = 9,
                         .space = Settings::Space::Local,
                         .lifetime = {0.1f, 0.2f},
                         .speed = {3, 6},
                         .size = 0.04f,
                         .facing = Settings::Facing::Stretched,
                         .lengthScale = 7});
}

ParticleSystem& AddScorch(Object& head) {
    Object& spot = head.AddChild("Laser spot");
    ParticleSystem& sparks = AddParticles(spot, Speck::Streak, Shine::Bright,
                                          {.loop = true,
                                           .rate = 90,
                                           .shape = Settings::Shape::Sphere,
                                           .lifetime = {0.15f, 0.4f},
                                           .speed = {3, 8},
                                           .size = 0.07f,
                                           .gravity = 0.8f,
                                           .facing = Settings::Facing::Stretched,
                                           .lengthScale = 5});
    AddParticles(spot, Speck::Star, Shine::Glare,
                 {.loop = true,
                  .rate = 30,
                  .shape = Settings::Shape::Sphere,
                  .radius = 0.12f,
                  .lifetime = {0.08f},
                  .size = 0.55f,
                  .sizeSpread = 0.4f,
                  .angle = {0, 360}});
    // The star flash at the same spot is not returned, so `hit` stands for the sparks alone.
    return sparks;
}

}  // namespace

LaserColor& AddLaserLights(Object& head) {
    Object& eyes = head.AddChild("Eyes", kBetweenEyes);
    LaserColor& colors = eyes.Add<LaserColor>();
    colors.blue = ColorsOf(0x1AA8FF);
    colors.red = ColorsOf(0xFF3B30);
    colors.green = ColorsOf(0x3DF25A);
    colors.laser = AddBeam(eyes);
    colors.glitter = AddParticles(eyes, Speck::Glow, Shine::Glare,
                                  {.loop = true,
                                   .rate = 25,
                                   .space = Settings::Space::Local,
                                   .lifetime = {0.14f},
                                   .speed = {0.3f},
                                   .size = 0.4f,
                                   .sizeSpread = 0.3f});
    colors.par1 = AddEyeRay(eyes, -1);
    colors.par2 = AddEyeRay(eyes, 1);
    colors.hit = AddScorch(head);
    // Called last, once the three colour sets and all five parts are assigned.
    colors.InitColor(0);
    return colors;
}

LaserColor& AddEyeLaser(Object& head) {
    LaserColor& colors = AddLaserLights(head);
    auto& beam = colors.laser->Owner().Add<Corvane::LaserBeam>();
    beam.eyes = colors.glitter;
    beam.hit = colors.hit;
    beam.laser = colors.laser;
    return colors;
}

}  // namespace content
