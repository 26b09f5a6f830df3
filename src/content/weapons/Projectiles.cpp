/*
 * Builds the grenade, rocket and tank shell as they fly, along with the ribbon that previews a
 * throw. The three projectiles start from AddFlyingBody and then gain a component that governs the
 * flight, plus their looks. Grenade and rocket use `Bullet`, fed with the figures from Grenade()
 * and Rocket(); the shell uses `MoverBullet` and takes no such figures. Trail, warhead and flame
 * are shared helpers.
 */
#include "content/weapons/Projectiles.h"

#include "character/projectiles/Bullet.h"
#include "character/projectiles/MoverBullet.h"
#include "character/projectiles/PathPreview.h"
#include "character/weapons/Weapon.h"
#include "content/art/Palette.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/weapons/WeaponShapes.h"
#include "platform/physics/Body.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Painter.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/World.h"

namespace content::projectiles {
namespace {

namespace weapon_id = Corvane::weapon_id;

Body& AddFlyingBody(Object& root, float radius) {
    root.SetLayer(layers::kProjectiles);
    root.Add<SphereCollider>(radius);
    Body& body = root.Add<Body>();
    // The body must not fall by itself: a grenade's drop is given by the `gravity` of its
    // `BulletObject`, and a rocket has none.
    body.SetGravity(false);
    body.FreezeRotation(kAllAxes);
    return body;
}

void AddTrail(Object& root, Color color, float width, float seconds) {
    TrailRenderer& trail = root.Add<TrailRenderer>();
    trail.seconds = seconds;
    trail.startWidth = width;
    // Fades from the colour's own alpha to nothing, so a colour passed in at 0.7 starts at 0.7.
    trail.gradient = {{0, color}, {1, color.WithAlpha(0)}};
}

void AddWarhead(Object& root, Color flame) {
    root.Add<MeshRenderer>(ShapeOfWeapon(weapon_id::kRpg).part, GearMaterial());
    // The flame sits behind the warhead and is turned half round, so that it points backwards.
    AddJetFlame(root, {0, 0, -0.16f}, Euler(0, 180, 0), 0.3f, flame);
}

/// Dashes with a dark edge, which read against sky and street alike.
TexturePtr PaintDashes() {
    constexpr int kDashes = 64;
    constexpr float kPitch = 16;
    Painter painter{{16, kDashes * static_cast<int>(kPitch)}, palette::kInk.WithAlpha(0.85f)};
    // Each dash is 13 pixels long in a pitch of 16, which leaves 3 dark pixels before the next,
    // and one on either side. The last ends at 1021 of 1024, so the gap is kept where the texture
    // repeats.
    for (int i = 0; i < kDashes; ++i) painter.Box({1, kPitch * i}, {14, 13}, 2);
    return painter.Fill(Color::Hex(0xFFE23F)).Finish();
}

// Keeps the painted material with the world and not with any one ribbon.
struct ArcPaint final : System {
    MaterialPtr material = MakeMaterial({.texture = PaintDashes(),
                                         .blend = Material::Blend::Alpha,
                                         .lit = false,
                                         .twoSided = true});
};

}  // namespace

Corvane::BulletObject Grenade() {
    return {.name = "Grenade",
            .velocity = 21,
            .gravity = 9.8f,
            .step = 1.0f / 30,
            .destroyTime = 4,
            .explosionRadius = 6,
            .centerDamage = 200};
}

/// A rocket holds its line, so that it keeps to the sight line that it leaves beside.
Corvane::BulletObject Rocket() {
    // Without gravity the path is straight, and 4 seconds at 62 metres a second take it 248 metres
    // at most.
    return {.name = "Rocket",
            .velocity = 62,
            .gravity = 0,
            .step = 1.0f / 30,
            .destroyTime = 4,
            .explosionRadius = 7.5f,
            .centerDamage = 300};
}

void BuildGrenade(Object& root) {
    AddFlyingBody(root, 0.14f);
    root.Add<Corvane::Bullet>().bullet = Grenade();
    AddTrail(root, palette::kChalk.WithAlpha(0.7f), 0.1f, 0.4f);
    // Tilt and scale go on a child, so the model can be drawn 1.6 times its size while the
    // collider on the root keeps its radius of 0.14.
    Object& model = root.AddChild("Model", Vec3{0}, Euler(40, 0, 25));
    model.SetLocalScale(Vec3{1.6f});
    model.Add<MeshRenderer>(ShapeOfWeapon(weapon_id::kGrenade).body, GearMaterial());
}

void BuildRocket(Object& root) {
    // As wide as most of a step's flight, so that it skips nobody.
    AddFlyingBody(root, 0.35f);
    root.Add<Corvane::Bullet>().bullet = Rocket();
    AddWarhead(root, palette::kOrange);
    // Puffs are born at a quarter of their size, about 0.2, and swell to about 0.8 as they fade,
    // which widens the smoke towards its tail.
    AddParticles(root, Speck::Puff, Shine::Matt,
                 {.loop = true,
                  .playOnEnable = true,
                  .rate = 140,
                  .shape = ParticleSettings::Shape::Sphere,
                  .lifetime = {0.4f, 0.7f},
                  .speed = {0.2f, 0.7f},
                  .size = 0.8f,
                  .sizeSpread = 0.3f,
                  .color = palette::kChalk.WithAlpha(0.7f),
                  .angle = {0, 360},
                  .sizeOverLife = {{0, 0.25f}, {1, 1}},
                  .colorOverLife = FadeFrom(0.1f)});
}

void BuildTankShell(Object& root) {
    // Continuous collision keeps a fast body from passing through something thin between two
    // physics steps.
    AddFlyingBody(root, 0.2f).SetContinuous(true);
    root.Add<Corvane::MoverBullet>().DamageRadius = 7;
    AddTrail(root, palette::kLampGlow, 0.35f, 0.25f);
    AddWarhead(root, palette::kCabYellow);
}

Recipe ArcPreview() {
    return {"Arc", [](Object& root) {
                // There is no mesh to begin with, so nothing is drawn until one is supplied.
                root.Add<MeshRenderer>(nullptr, World::Use<ArcPaint>().material);
                // It is seen almost edge on.
                auto& ribbon = root.Add<Corvane::PathPreview>();
                ribbon.width = 0.22f;
                ribbon.fade = 2.5f;
            }};
}

}  // namespace content::projectiles
