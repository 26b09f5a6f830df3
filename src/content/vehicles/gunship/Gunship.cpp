/*
 * Assembles an enemy gunship with its guns, rockets, sounds and damage effects, and can send one
 * over a given site. `BuildGunship` makes the root's body and colliders, adds the `Helicopter`
 * component, then fills that component's fields with the parts it works with. Guns, smoke and the
 * crash are built in advance but inactive, and switching them on starts their effects; the marker,
 * rocket and rocket blast are recipes to be spawned later. `SendGunshipOver` spawns the whole and
 * gives it two routes. `PrepareGunship` builds the shared meshes and sounds ahead of time.
 */
#include "content/vehicles/Gunship.h"

#include "character/weapons/Weapon.h"
#include "content/art/Palette.h"
#include "content/effects/Bursts.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/craft/Fittings.h"
#include "content/vehicles/gunship/GunshipMeshes.h"
#include "content/vehicles/gunship/RocketFlight.h"
#include "content/vehicles/helicopter/HelicopterMeshes.h"
#include "content/weapons/WeaponShapes.h"
#include "missions/gunship/Helicopter.h"
#include "missions/gunship/Minigun.h"
#include "missions/gunship/Rocket.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/helicopter/HeliRotorController.h"

namespace content {
namespace {

using namespace Corvane;
using namespace gunship;
using Settings = ParticleSettings;

// A rifleman who keeps firing while he dodges brings it down in about a minute and a half; a
// rocket launcher's blast takes a fifth of its health.
constexpr float kHitPoints = 3000;
constexpr float kSpeed = 14;  ///< Metres a second.
constexpr float kTurnRate = 1.2f;
constexpr float kTurnSeconds = 1.6f;
/// Closer than this, it flies off to another point of its route.
constexpr float kReactMetres = 22;
/// The rocket's blast reaches 6 m, and so does its marker.
constexpr float kMarkerMetres = 6;
// `BuildGunship` makes the body kinematic, so the mass does not affect how it flies.
constexpr float kMassKg = 3000;

// A tracer lives 1.3 seconds, so it reaches about 95 * 1.3 = 124 m.
constexpr float kTracerSpeed = 95;
// Used for both the particle that strikes and the model beside it; they would drift apart if the
// two speeds differed.
constexpr float kRocketSpeed = 38;
constexpr float kEarshotMetres = 260;
constexpr float kLoudestMetres = 25;
/// What the bullets and the rocket stop at. Not vehicles, so that none stops in its own hull.
constexpr LayerMask kStruck = MaskOf(layers::kDefault) | MaskOf(layers::kProps) |
                              MaskOf(layers::kHumans) | MaskOf(layers::kPlayer);

// Resamples a clip to a new length by picking the nearest earlier sample, without blending, so a
// longer result also sounds lower. With 1000 samples stretched to 2000 the step is 0.5, and output
// 3 reads input 1. The clip must hold at least one sample, as the first output reads the first
// input.
std::vector<std::int16_t> Stretched(const SoundClip& clip, float seconds, int sampleRate) {
    const std::vector<std::int16_t> samples = clip.Unpacked();
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(sampleRate));
    std::vector<std::int16_t> out(count);
    const float step = static_cast<float>(samples.size()) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = samples[static_cast<std::size_t>(static_cast<float>(i) * step)];
    return out;
}

/// The guns' whole round: a slow wind-up while the gunner lays them, the burst, the run-down.
SoundClipPtr GunRoundSound() {
    // The three parts are joined once, at the first call, and the clip is then shared. The joined
    // samples have a single rate, so the wind-up and run-down are brought to the rate of the loop.
    static const SoundClipPtr clip = [] {
        const SoundClipPtr loop = Clip(Sound::MinigunLoop);
        const std::vector<std::int16_t> turning = loop->Unpacked();
        std::vector<std::int16_t> round =
            Stretched(*Clip(Sound::MinigunSpinUp), 1.5f, loop->sampleRate);
        // The burst lasts 2.8 seconds whatever the length of the loop: the index wraps round to
        // the loop's start as often as needed. The last pass may be cut short, and the loop must
        // not be empty.
        const auto burst = static_cast<std::size_t>(2.8f * static_cast<float>(loop->sampleRate));
        for (std::size_t i = 0; i < burst; ++i) round.push_back(turning[i % turning.size()]);
        const SoundClipPtr spinDown = Clip(Sound::MinigunSpinDown);
        // Passing the clip's own length keeps its duration and pitch; just the sample rate
        // changes.
        const std::vector<std::int16_t> stopping =
            Stretched(*spinDown, spinDown->Seconds(), loop->sampleRate);
        round.insert(round.end(), stopping.begin(), stopping.end());
        return std::make_shared<const SoundClip>(
            SoundClip{.sampleRate = loop->sampleRate, .packed = platform::PackedSamples{round, 1}});
    }();
    return clip;
}

// The source is heard out to `kEarshotMetres`, and its loudness starts to fall off beyond
// `kLoudestMetres`.
SoundSource& AddLoudSource(Object& object, SoundClipPtr clip) {
    SoundSource& source = AddPlacedSource(object, kEarshotMetres, std::move(clip));
    source.minDistance = kLoudestMetres;
    return source;
}

// Hangs the blurred streaks under the blades' object, so that one controller turns both. The rotor
// is set to top speed at once, as the gunship first appears in flight.
void AddRotor(Object& model, Vec3 hub, HeliRotorController::Axis axis, MeshPtr blades,
              MeshPtr streaks) {
    // One material serves the main and tail rotors of all gunships, so a change to it shows on
    // each of them.
    static const MaterialPtr blur =
        MakeMaterial({.blend = Material::Blend::Alpha, .twoSided = true});
    Object& rotor = craft::ShowPainted(model.AddChild("Rotor", hub), std::move(blades));
    rotor.AddChild("Blur").Add<MeshRenderer>(std::move(streaks), blur);
    auto& spinner = rotor.Add<HeliRotorController>();
    spinner.RotateAxis = axis;
    spinner.SetRotarSpeed(HeliRotorController::kTopSpeed);
}

/// A gun mount: its tracers, with a flicker of flame at the muzzle. It fires while it is active.
Object& AddGun(Object& model, Vec3 muzzle) {
    Object& gun = model.AddChild("Gun", muzzle);
    // At 14 a second and 95 metres a second, the tracers fly about 6.8 m apart, with some 18 in
    // the air at once. Of the gun's three effects, this alone is given a collision mask; the flash
    // and sparks are for show.
    AddParticles(gun, Speck::Streak, Shine::Glare,
                 {.loop = true,
                  .playOnEnable = true,
                  .rate = 14,
                  .coneAngle = 1.8f,
                  .lifetime = {1.3f},
                  .speed = {kTracerSpeed},
                  .size = 0.16f,
                  .color = palette::kLampGlow,
                  .facing = Settings::Facing::Stretched,
                  .lengthScale = 28,
                  .collisionMask = kStruck});
    gun.Add<Minigun>();
    AddParticles(gun.AddChild("Flash", kForward * 0.1f), Speck::Glow, Shine::Glare,
                 {.loop = true,
                  .playOnEnable = true,
                  .rate = 30,
                  .lifetime = {0.05f, 0.08f},
                  .speed = {0},
                  .size = 0.75f,
                  .sizeSpread = 0.3f,
                  .color = palette::kOrange,
                  .colorOverLife = FadeFrom(0.3f)});
    AddParticles(gun.AddChild("Sparks"), Speck::Streak, Shine::Bright,
                 {.loop = true,
                  .playOnEnable = true,
                  .rate = 40,
                  .coneAngle = 25,
                  .lifetime = {0.05f, 0.1f},
                  .speed = {10, 18},
                  .size = 0.08f,
                  .color = palette::kCabYellow,
                  .facing = Settings::Facing::Stretched,
                  .lengthScale = 5});
    // Comes last, after the children are in place. Since the three effects loop and play when
    // enabled, activating this one object starts them together.
    gun.SetActive(false);
    return gun;
}

/// A burst of flame on the body that waits for `Play`.
ParticleSystem& AddBodyBlast(Object& model, Vec3 place) {
    Object& blast = model.AddChild("Blast", place);
    ParticleSystem& flash = AddParticles(blast, Speck::Glow, Shine::Glare,
                                         {.duration = 0.2f,
                                          .bursts = {{0, 1}},
                                          .lifetime = {0.3f},
                                          .speed = {0},
                                          .size = 3.5f,
                                          .color = palette::kOrange,
                                          .colorOverLife = FadeFrom(0.2f)});
    bursts::AddExplosion(blast, 1.4f);
    // Must follow `AddExplosion`, so that its systems are covered too. Otherwise they could go off
    // as soon as the gunship is spawned.
    for (const Ref<ParticleSystem>& part : blast.GetAllInChildren<ParticleSystem>())
        part->settings.playOnEnable = false;
    return flash;
}

// Built at a radius of 1, so that a scale equals a radius in metres. The ring is raised by 0.06 to
// keep it from flickering against flat ground, and the sparks rise at 0.95, within its bright band
// from 0.86 to 1.
Recipe Marker() {
    return {"Rocket target", [](Object& root) {
                static const MaterialPtr paint =
                    MakeMaterial({.blend = Material::Blend::Alpha, .lit = false, .twoSided = true});
                root.AddChild("Ring", kUp * 0.06f)
                    .Add<MeshRenderer>(SharedGunshipMeshes().marker, paint);
                // Sparks that rise off the ring.
                AddParticles(root.AddChild("Glow", kUp * 0.1f, Upwards()), Speck::Glow,
                             Shine::Bright,
                             {.loop = true,
                              .playOnEnable = true,
                              .rate = 45,
                              .shape = Settings::Shape::Ring,
                              .radius = 0.95f,
                              .lifetime = {0.5f, 0.8f},
                              .speed = {0},
                              .size = 0.07f,
                              .color = palette::kSignalRed,
                              .gravity = -0.25f,
                              .colorOverLife = FadeFrom(0.3f)});
                // A spawned marker stays hidden until it is activated, which also starts its
                // sparks.
                root.SetActive(false);
            }};
}

// Goes off by itself when spawned: the sound plays on enable, with no call needed.
Recipe RocketBlast() {
    return {"Rocket blast", [](Object& root) {
                bursts::AddExplosion(root, 3.2f);
                AddLoudSource(root, Clip(Sound::Explosion)).playOnEnable = true;
            }};
}

// Two things fly side by side: a particle on the root, which does the colliding, and a model moved
// by `RocketFlight`. A cone angle of 0 keeps the particle on the straight line the model follows.
// It lives 5 seconds, so a rocket that meets nothing gets about 38 * 5 = 190 m.
Recipe GunshipRocket() {
    return {"Gunship rocket", [](Object& root) {
                // The particle that strikes: one bright head, which its model flies along with.
                AddParticles(root, Speck::Glow, Shine::Glare,
                             {.playOnEnable = true,
                              .bursts = {{0, 1}},
                              .coneAngle = 0,
                              .lifetime = {5},
                              .speed = {kRocketSpeed},
                              .size = 0.9f,
                              .color = palette::kLampGlow,
                              .collisionMask = kStruck});
                // Holds the recipe, not an object, so no blast exists yet while the rocket flies.
                root.Add<Rocket>().explosion = RocketBlast();
                Object& model = root.AddChild("Model");
                model.Add<RocketFlight>().speed = kRocketSpeed;
                model.AddChild("Warhead", Vec3{0}, kNoRotation)
                    .Add<MeshRenderer>(ShapeOfWeapon(Corvane::weapon_id::kRpg).part,
                                       GearMaterial());
                // Turned half round, so that the flame points backwards.
                AddJetFlame(model, {0, 0, -0.2f}, Euler(0, 180, 0), 0.35f, palette::kOrange);
                // At 38 metres a second, 120 puffs a second leave about 0.32 m between them, well
                // under their size of 0.9, so the trail has no gaps.
                AddParticles(model.AddChild("Trail", {0, 0, -0.4f}), Speck::Puff, Shine::Matt,
                             {.loop = true,
                              .playOnEnable = true,
                              .rate = 120,
                              .shape = Settings::Shape::Sphere,
                              .radius = 0.1f,
                              .lifetime = {0.7f, 1.1f},
                              .speed = {0.2f, 0.8f},
                              .size = 0.9f,
                              .sizeSpread = 0.3f,
                              .color = palette::kChalk.WithAlpha(0.75f),
                              .angle = {0, 360},
                              .sizeOverLife = {{0, 0.3f}, {1, 1.4f}},
                              .colorOverLife = FadeFrom(0.1f)});
            }};
}

/// Left behind where the wreck lands: a great blast and a fire.
Object& AddCrash(Object& root) {
    // Built with the gunship but kept inactive. The sound plays on enable, so activating this
    // object is what sets it off.
    Object& crash = root.AddChild("Crash");
    bursts::AddExplosion(crash, 5.5f);
    AddFire(crash, {0, 0.3f, 0}, 2.2f);
    AddLoudSource(crash, Clip(Sound::BigExplosion)).playOnEnable = true;
    crash.SetActive(false);
    return crash;
}

// The `Helicopter` component must exist already, as its guns, blasts and smokes are stored here
// while the model is built. The places come from the constants that shape the hull mesh, which
// keeps effects and geometry together.
void AddModel(Object& model, Helicopter& gunship) {
    using enum HeliRotorController::Axis;
    const HelicopterMeshes& rotors = SharedHelicopterMeshes();
    craft::ShowPainted(model, SharedGunshipMeshes().body);
    craft::AddGlazed(model, "Glass", SharedGunshipMeshes().glass);
    AddRotor(model, kMainHub, Y, rotors.mainRotor, rotors.mainBlur);
    AddRotor(model, kTailHub, X, rotors.tailRotor, rotors.tailBlur);
    // The mesh draws the right gun at `kRightMuzzle` and mirrors it for the left, so `kLeftMuzzle`
    // has to be its mirror image for flame and barrels to meet.
    gunship.gun1 = AddGun(model, kLeftMuzzle);
    gunship.gun2 = AddGun(model, kRightMuzzle);
    for (const Vec3 place : kBlasts) gunship.expls.emplace_back(AddBodyBlast(model, place));
    for (const Vec3 exhaust : kExhausts) {
        Object& smoke = model.AddChild("Damage", exhaust);
        AddFire(smoke, Vec3{0}, 0.9f);
        // In world space the smoke stays where it was given off, and so trails behind instead of
        // moving along with the gunship.
        AddSmoke(smoke, {0, 0.4f, 0}, Color::Hex(0x2A2A30, 0.85f), 1.8f).settings.space =
            Settings::Space::World;
        smoke.SetActive(false);
        gunship.smokes.emplace_back(smoke);
    }
}

void BuildGunship(Object& root) {
    Body& body = craft::AddHullBody(root, kMassKg);
    // Its movement is set from code, not by forces, so hits and collisions do not push it off its
    // route.
    body.SetKinematic(true);
    body.SetGravity(false);
    // Three boxes stand for cabin, tail and wings. The cabin reaches back to z = -2.5 and the tail
    // forward to -2.2, so they overlap by 0.3 and leave no gap for a shot.
    root.Add<BoxCollider>(Vec3{1.7f, 2.1f, 5.8f}, Vec3{0, 0.2f, 0.4f});
    root.Add<BoxCollider>(Vec3{0.6f, 1.2f, 5.4f}, Vec3{0, 0.7f, -4.9f});
    root.Add<BoxCollider>(Vec3{4.2f, 0.6f, 1.2f}, Vec3{0, -0.3f, 0.4f});
    root.Add<VehicleHit>();

    auto& gunship = root.Add<Helicopter>();
    gunship.source = AddLoudSource(root, GunRoundSound());
    gunship.rocketClip = Clip(Sound::RocketLaunch);
    gunship.explClip = Clip(Sound::Explosion);
    // The rotor has a child object and source of its own, so that its loop runs on while the
    // root's source plays the guns.
    SoundSource& rotor = AddLoudSource(root.AddChild("Rotor sound", kMainHub), FastRotor());
    rotor.loop = true;
    rotor.playOnEnable = true;

    // Colliders, rotor sound and crash hang on the root instead. Turning `nose` by itself
    // therefore swings the guns, rotors and glass but leaves those where they are.
    gunship.nose = root.AddChild("Model");
    AddModel(*gunship.nose, gunship);
    gunship.finalExplosion = AddCrash(root);
    gunship.explosionPreview = Marker();
    gunship.rocketPrefab = GunshipRocket();

    gunship.hp = kHitPoints;
    gunship.speedMove = kSpeed;
    gunship.speedRotNose = kTurnRate;
    gunship.LerpTime = kTurnSeconds;
    gunship.radiusReact = kReactMetres;
    gunship.radiusExpl = kMarkerMetres;
}

// A gunship over a site of the caller's choice: its approach, and the ring it then fights round.
constexpr float kTrialHeight = 22;
// Offsets from the site along the world's axes: 28 m up and about 142 m away over the ground.
constexpr Vec3 kTrialStart{-90, kTrialHeight + 6, -110};
constexpr Vec3 kTrialApproach[]{
    {-60, kTrialHeight + 4, -70}, {-30, kTrialHeight, -45}, {0, kTrialHeight, -40}};
constexpr int kTrialRingPoints = 6;
// Neighbouring points of the six are also 45 m apart, and the straight path between them passes no
// nearer than 39 m to the site's centre, well outside `kReactMetres`.
constexpr float kTrialRingMetres = 45;

// The point is given no parent, so it stays put while the gunship flies.
Ref<Object> RoutePoint(Vec3 position) {
    Object& point = Object::Create("Route point");
    point.SetPosition(position);
    return point;
}

}  // namespace

Recipe GunshipRecipe() {
    return {"Gunship", BuildGunship};
}

// The gunship starts with its nose on the site, about 11 degrees down. It is spawned without
// routes and gets them before the reference is returned. The object belongs to the world, so the
// reference is good only while the gunship exists.
Helicopter& SendGunshipOver(Vec3 site) {
    const Vec3 start = site + kTrialStart;
    Helicopter& gunship =
        *Object::Spawn(GunshipRecipe(), start, LookRotation(site - start)).Get<Helicopter>();
    Helicopter::HeliWay approach{.nose = true};
    for (const Vec3 along : kTrialApproach) approach.points.push_back(RoutePoint(site + along));
    Helicopter::HeliWay battle;
    for (int i = 0; i < kTrialRingPoints; ++i) {
        // Steps of 60 degrees, beginning straight along +Z. For i = 1 the point lies at about (39,
        // 22, 22.5) from the site.
        const Vec3 around = Euler(0, 360.0f * i / kTrialRingPoints, 0) * kForward;
        battle.points.push_back(RoutePoint(site + around * kTrialRingMetres + kUp * kTrialHeight));
    }
    // The approach comes first and the ring second; just the approach has `nose` set.
    gunship.ways = {approach, battle};
    return gunship;
}

// The results are dropped on purpose: each call fills a cache that lasts, so the first gunship
// does not stall the game while these are built.
void PrepareGunship() {
    SharedGunshipMeshes();
    SharedHelicopterMeshes();
    GunRoundSound();
    FastRotor();
}

}  // namespace content
