/*
 * Builds the weapons that characters carry, each as a recipe: a name and a function that later
 * fills the root object it is given. Shared helpers put a WeaponHook and the body mesh on the root
 * and hang the left hand's grip and the muzzle below it; flashes, tracers and muzzle smoke then go
 * on the muzzle. The rocket launcher and the grenade add a BulletPath, and scope, rocket and
 * barrels become children of their own. Meshes and places come from ShapeOfWeapon.
 */
#include "content/weapons/WeaponModels.h"

#include "character/projectiles/BulletPath.h"
#include "character/special/FlameDamage.h"
#include "character/special/MinigunSound.h"
#include "character/weapons/Weapon.h"
#include "character/weapons/WeaponHook.h"
#include "content/art/Palette.h"
#include "content/effects/Bursts.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/templates/PlayerValues.h"
#include "content/weapons/MovingParts.h"
#include "content/weapons/Projectiles.h"
#include "content/weapons/WeaponShapes.h"
#include "platform/render/MeshRenderer.h"

namespace content::held {
namespace {

using namespace Corvane;
using Settings = ParticleSettings;

constexpr float kSeenMetres = 70;

WeaponHook& AddHook(Object& root) {
    WeaponHook& hook = root.Add<WeaponHook>();
    hook.mixer = mixer::kEffects;
    return hook;
}

// Takes its own pointer to a mesh that ShapeOfWeapon keeps, so every copy of a weapon draws the
// same mesh, and none beyond 70 metres.
void AddMesh(Object& object, MeshPtr mesh) {
    object.Add<MeshRenderer>(std::move(mesh), GearMaterial()).drawRange.to = kSeenMetres;
}

Object& AddPart(Object& parent, std::string name, int id) {
    Object& part = parent.AddChild(std::move(name), ShapeOfWeapon(id).partPlace);
    AddMesh(part, ShapeOfWeapon(id).part);
    return part;
}

/// The hook, the body and the place of the left hand. Returns the muzzle.
Object& AddTwoHanded(Object& root, int id, const grips::Grip& grip) {
    AddHook(root).leftHandIK = root.AddChild("Fore grip", grip.foreGrip, Euler(grip.foreGripTurn));
    AddMesh(root, ShapeOfWeapon(id).body);
    return root.AddChild("Muzzle", ShapeOfWeapon(id).muzzle);
}

// All tracers leave together at time 0. A single one keeps within 0.3 degrees, while several
// spread over 3. At 110 to 150 metres a second for 0.09 seconds they get about 10 to 13.5 metres
// far.
void AddTracers(Object& muzzle, int count) {
    AddParticles(muzzle, Speck::Streak, Shine::Bright,
                 {.duration = 0.05f,
                  .bursts = {{0, count}},
                  .coneAngle = count > 1 ? 3.0f : 0.3f,
                  .lifetime = {0.09f},
                  .speed = {110, 150},
                  .size = 0.035f,
                  .color = palette::kLampGlow,
                  .colorOverLife = FadeFrom(0.5f),
                  .facing = Settings::Facing::Stretched,
                  .lengthScale = 40,
                  .collisionMask = MaskOf(layers::kDefault, layers::kHumans, layers::kVehicles)});
}

// The place is fixed rather than read from the shape, so it has to suit every gun that ejects
// cases: 8 cm above the grip and 7 cm in front of it.
void AddEjector(Object& root) {
    AddParticles(root.AddChild("Ejector", {0.02f, 0.08f, 0.07f}, Euler(-40, 95, 0)), Speck::Chip,
                 Shine::Bright,
                 {.duration = 0.05f,
                  .bursts = {{0, 1}},
                  .lifetime = {0.6f},
                  .speed = {1.8f, 2.6f},
                  .size = 0.035f,
                  .color = palette::kCabYellow,
                  .spin = {500, 900},
                  .gravity = 1});
}

void AddGun(Object& root, int id, const grips::Grip& grip, const Discharge& discharge) {
    Object& muzzle = AddTwoHanded(root, id, grip);
    bursts::AddMuzzleFlash(muzzle, discharge.flashMetres);
    AddTracers(muzzle, discharge.tracers);
    if (discharge.smokes) bursts::AddGunSmoke(muzzle, discharge.flashMetres);
    if (discharge.ejectsCases) AddEjector(root);
}

// Rocket and grenade share the same two grenade angle inputs. The path is returned so that the
// caller can add what only it needs, as Grenade does with the arc preview.
BulletPath& AddLauncher(Object& root, Object& aim, BulletObject projectile) {
    const PlayerValues& values = PlayerValues::Shared();
    BulletPath& path = root.Add<BulletPath>();
    path.bullet = std::move(projectile);
    path.aim = aim;
    path.grenadeVerticalAngleInput = values.grenadeVerticalAngle;
    path.grenadeHorizontalAngleInput = values.grenadeHorizontalAngle;
    path.isAiming = values.references.isAiming;
    return path;
}

// The rate sets how dense the jet is: with lives of 0.6 to 0.8 seconds, 24 a second keeps about 17
// particles in the air and 90 about 63. Negative gravity lets them rise, and they grow from a
// tenth of their size to the whole.
Settings FlameJet(float rate, LayerMask stoppedBy) {
    return {.loop = true,
            .rate = rate,
            .coneAngle = 4.5f,
            .lifetime = {0.6f, 0.8f},
            .speed = {17, 21},
            .size = 1.5f,
            .sizeSpread = 0.25f,
            .angle = {0, 360},
            .spin = {-160, 160},
            .gravity = -0.15f,
            .drag = 1.1f,
            .sizeOverLife = {{0, 0.1f}, {0.25f, 0.5f}, {1, 1}},
            .colorOverLife = FireColors(),
            .collisionMask = stoppedBy};
}

}  // namespace

Recipe Nothing(std::string name) {
    return {std::move(name), [](Object& root) { AddHook(root); }};
}

Recipe Gun(std::string name, int id, const grips::Grip& grip, Discharge discharge) {
    // Captures by value, because the recipe may run after the caller's grip and discharge are
    // gone.
    return {std::move(name), [=](Object& root) { AddGun(root, id, grip, discharge); }};
}

Recipe SniperRifle() {
    return {"Sniper rifle", [](Object& root) {
                // What is under the first child is hidden from the view through the scope.
                AddPart(root.AddChild("Sights"), "Scope", weapon_id::kSniper);
                // Comes after the sights, since it adds the fore grip and the muzzle as children,
                // and one of them would otherwise be the first child.
                AddGun(root, weapon_id::kSniper, grips::kRifle,
                       {.flashMetres = 0.5f, .smokes = true});
                // The hook exists only once AddGun has run.
                root.Get<WeaponHook>()->scope = PlayerValues::Shared().references.isScope;
            }};
}

Recipe Grenade() {
    return {"Grenade", [](Object& root) {
                const WeaponShape& shape = ShapeOfWeapon(weapon_id::kGrenade);
                AddHook(root);
                AddMesh(root, shape.body);
                // The grenade is its own round, so the renderer that AddMesh just made is handed
                // over; the rocket launcher hands over a separate part instead.
                root.Add<ShownWhileLoaded>().round = root.Get<MeshRenderer>();
                AddLauncher(root, root.AddChild("Release", shape.muzzle), projectiles::Grenade())
                    .pathPreview = projectiles::ArcPreview();
            }};
}

Recipe RocketLauncher() {
    return {"Rocket launcher", [](Object& root) {
                Object& muzzle = AddTwoHanded(root, weapon_id::kRpg, grips::kLauncher);
                bursts::AddMuzzleFlash(muzzle, 0.6f);
                AddLauncher(root, muzzle, projectiles::Rocket());
                root.Add<ShownWhileLoaded>().round =
                    AddPart(root, "Rocket", weapon_id::kRpg).Get<MeshRenderer>();
                // Written in metres to match the tube in RocketLauncherShape, whose axis is at 13
                // and whose rear end is at -56. Move both together.
                bursts::AddGunSmoke(root.AddChild("Vent", {0, 0.13f, -0.56f}, Euler(40, 180, 0)),
                                    0.28f);
            }};
}

Recipe FlameThrower() {
    return {"Flame thrower", [](Object& root) {
                Object& nozzle = AddTwoHanded(root, weapon_id::kFlame, grips::kHeavy);
                // Every touch burns, so only a thin stream does harm. A thick one fills it out.
                AddParticles(
                    nozzle, Speck::Puff, Shine::Bright,
                    FlameJet(24, MaskOf(layers::kDefault, layers::kHumans, layers::kVehicles)));
                nozzle.Add<FlameDamage>();
                // This mask leaves out humans, so the thick stream passes through people. It also
                // sits on a child, apart from the FlameDamage on the nozzle.
                Settings filling = FlameJet(90, MaskOf(layers::kDefault, layers::kVehicles));
                filling.bounce = 0.15f;
                AddParticles(nozzle.AddChild("Filling"), Speck::Flame, Shine::Bright, filling);
                ParticleSystem& core =
                    AddJetFlame(nozzle, Vec3{0}, kNoRotation, 0.16f, palette::kCabYellow);
                // A jet flame that started by itself would burn as soon as the weapon appeared.
                core.settings.playOnEnable = false;
                core.settings.speed = {3, 12};
                core.settings.lengthScale = 4;
            }};
}

Recipe Minigun() {
    return {"Minigun", [](Object& root) {
                AddGun(root, weapon_id::kMinigun, grips::kHeavy, {.flashMetres = 0.45f});
                AddPlacedSource(root, kSeenMetres);
                MinigunSound& motor = root.Add<MinigunSound>();
                motor.gunClips = {Clip(Sound::MinigunSpinUp), Clip(Sound::MinigunLoop),
                                  Clip(Sound::MinigunSpinDown)};
                AddPart(root, "Barrels", weapon_id::kMinigun).Add<SpinningBarrels>().motor = motor;
            }};
}

}  // namespace content::held
