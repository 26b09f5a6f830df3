/*
 * Builds one tank that can be driven and two kinds of enemy tank, and offers each as a recipe
 * whose function fills in a root object. AddTank does the shared work: the body, engine sound and
 * `Tank` component go on the root, while the colliders, wreck, tracks and turret hang from a
 * "Hull" child that may sit lower. The build functions then adjust the finished tank or add a
 * brain to it. Later steps reach the cannon as the front of `WeaponLists`, so the order that
 * AddTurret gives that list matters.
 */
#include "character/projectiles/WeaponLauncher.h"
#include "content/art/Palette.h"
#include "content/effects/Effects.h"
#include "content/effects/Particles.h"
#include "content/sound/AudioService.h"
#include "content/sound/Sounds.h"
#include "content/vehicles/Craft.h"
#include "content/vehicles/craft/Fittings.h"
#include "content/vehicles/tank/RollingTrack.h"
#include "content/vehicles/tank/TankMeshes.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/parts/HandleTags.h"
#include "vehicles/tank/AITank.h"
#include "vehicles/tank/AITankScene.h"
#include "vehicles/tank/Tank.h"

namespace content::craft {
namespace {

using namespace Corvane;
using namespace tank;

constexpr float kMassKg = 20000;
/// Hard to knock off its heading, so that it can be steered away from a wall that it pushes at.
constexpr Vec3 kInertia{60'000, 20'000'000, 30'000};
/// Light, so that the blast throws it.
constexpr float kLooseTurretKg = 90;
constexpr float kTopMetresPerSecond = 11;
// Shared by the live tank and the loose turret of the wreck. Measured from the ring, the box
// reaches from 0.1 to 0.9 metres up.
constexpr Vec3 kTurretSize{2, 0.8f, 2.2f};
constexpr Vec3 kTurretMiddle{0, 0.5f, 0};

/// The tracks are round-ended runners, which ride up kerbs.
void AddHullColliders(Object& root) {
    constexpr float kRunnerRadius = 0.5f;
    // The underside is 0.92 - 1.05 / 2 = 0.395 metres up, so on flat ground only the runners
    // touch. The top, at 1.445, stops just below the turret's ring.
    root.Add<BoxCollider>(Vec3{3.3f, 1.05f, 5.5f}, Vec3{0, 0.92f, 0}).SetFriction(0.1f);
    for (const float side : {-1.0f, 1.0f}) {
        root.Add<CapsuleCollider>(kRunnerRadius, 5.2f, Vec3{side * 1.15f, kRunnerRadius, 0},
                                  CapsuleCollider::Along::Z)
            .SetFriction(0.35f);
    }
}

// The recipe holds the meshes by reference, so they must outlive it.
Recipe Wreck(const TankMeshes& meshes) {
    return {"Wreck", [&meshes](Object& root) {
                Object& turret =
                    ShowPainted(root.AddChild("Turret", kTurretRing), meshes.burntTurret);
                turret.SetLayer(layers::kLooseBodies);
                turret.Add<BoxCollider>(kTurretSize, kTurretMiddle);
                // With a body of its own, the turret can part from the burnt hull.
                turret.Add<Body>().SetMass(kLooseTurretKg);
                turret.Get<Body>()->SetInertia(Vec3{kLooseTurretKg / 2});
                MakeWreck(root, meshes.burntHull, kEngineDeck);
                AddHullColliders(root);
            }};
}

// `side` is -1 for left and 1 for right. The belt is modelled about x = 0, so one mesh serves both
// sides and only the offset differs.
void AddTrack(Object& root, const TankMeshes& meshes, float side) {
    Object& object = root.AddChild("Track", kRight * side * kTrackOffset);
    auto& track = object.Add<RollingTrack>();
    track.belt = object.Add<MeshRenderer>(meshes.track, meshes.trackMaterial);
    track.dust = AddSmoke(object, {0, 0.1f, -2.3f}, palette::kStone.WithAlpha(0.45f), 0.7f);
    track.dust->settings.lifetime = {0.5f, 0.8f};
    // No dust rises until something turns this on.
    track.dust->settings.emitting = false;
}

WeaponLauncher& AddGun(Object& barrels, Vec3 muzzle, float secondsPerShot, Sound report) {
    Object& object = barrels.AddChild("Muzzle", muzzle + kForward * 0.2f);
    AddPlacedSource(object, 200).minDistance = 20;
    auto& gun = object.Add<WeaponLauncher>();
    // Half the gap is stored: 1.1 becomes 0.55, and 0.7 becomes 0.35.
    gun.FireRate = secondsPerShot / 2;
    gun.SoundGun = {Clip(report)};
    return gun;
}

void AddTurret(Object& hull, Tank& tank, const TankMeshes& meshes) {
    // Used twice, on the mount and again on the barrels. The half turns cancel, so the barrels
    // face forward, but the axes of `MainGun` between them stay reversed: turning it about x tilts
    // the barrels the opposite way from the same turn on an unreversed object.
    const Quat about = Euler(0, 180, 0);
    tank.Turret = ShowPainted(hull.AddChild("Turret", kTurretRing), meshes.turret);
    tank.MainGun = tank.Turret->AddChild("Mount", kTrunnion, about).AddChild("Main gun");
    Object& barrels = ShowPainted(tank.MainGun->AddChild("Barrels", Vec3{0}, about), meshes.guns);
    // The cannon has to stay first, because its spread, shake and active flag are set through
    // `front()`.
    tank.WeaponLists = {AddGun(barrels, kCannonMuzzle, 1.1f, Sound::TankCannon),
                        AddGun(barrels, kSecondMuzzle, 0.7f, Sound::RocketLaunch)};
    tank.WeaponLists.front()->OnActive = true;
    // This sits on the hull and not on the turret, so it doesn't swing round as the turret aims.
    hull.Add<BoxCollider>(kTurretSize, kTurretRing + kTurretMiddle);
}

/// The tracks reach `drop` metres below the root.
Tank& AddTank(Object& root, TankLivery livery, float drop = 0) {
    const TankMeshes& meshes = TankMeshesOf(livery);
    Body& body = AddHullBody(root, kMassKg);
    // Measured from the root, so `drop` is taken off to keep the weight 0.3 metres above the
    // bottom of the tracks. A drop of 0.5 would put it at -0.2.
    body.SetCentreOfMass(kUp * (0.3f - drop));
    body.SetInertia(kInertia);
    body.SetAngularDrag(5);
    Object& hull = root.AddChild("Hull", -kUp * drop);
    hull.SetTag(tags::kVehicle);
    AddHullColliders(hull);
    root.Add<VehicleHit>();
    SoundSource& engine = AddPlacedSource(root, 80, Clip(Sound::EngineTank));
    engine.loop = true;
    engine.minDistance = 12;

    auto& tank = root.Add<Tank>();
    // As a child of the hull, the wreck shares its origin, so the burnt parts lie where the whole
    // ones were, whatever the drop.
    tank.destrBody = hull.AddChild(Wreck(meshes));
    tank.smokeParticle = AddDamageSmoke(hull, kEngineDeck, 1.4f);
    ShowPainted(hull, meshes.hull);
    AddGlazed(hull, "Shadow", meshes.shadow);
    AddTrack(hull, meshes, -1);
    AddTrack(hull, meshes, 1);
    AddTurret(hull, tank, meshes);
    return tank;
}

/// It settles on the ground, and after that nothing shifts it.
Tank& AddEnemyTank(Object& root) {
    Tank& tank = AddTank(root, TankLivery::Army);
    tank.MaingunMinTurnX = -18;
    tank.WeaponLists.front()->Spread = 2;
    // Height is left free, or the tank could not come down onto the ground.
    root.Get<Body>()->FreezePosition({.x = true, .z = true});
    root.Get<Body>()->FreezeRotation(kAllAxes);
    return tank;
}

void BuildOwnTank(Object& root) {
    Tank& tank = AddTank(root, TankLivery::Own, kOwnTankRideHeight);
    // Speed is divided by the length of a clock step, so a change of step changes this number too.
    // A step of 0.02 seconds, for example, would give 550.
    tank.TankSpeed = kTopMetresPerSecond / Clock::kStepSeconds;
    tank.TurnSpeed = 60;
    tank.TurretSpeed = 85;
    // Any higher, and the camera behind the gun would be under the ground.
    tank.MaingunMinTurnX = -21;
    tank.MaingunMaxTurnX = 10;
    tank.checkGround = true;
    tank.WeaponLists.front()->shake = true;
    // Hung from the turret, so the seat turns with it, 0.9 - 0.42 = 0.48 metres above the ring.
    tank.sitPoint = tank.Turret->AddChild("Seat", kHatch - kUp * 0.42f);
    // Hung from the root, so the turret's aim doesn't move it. Taking off the ride height puts it
    // 0.05 metres above the ground, and 2.5 metres to the left clears the hull's side, which is at
    // 1.65.
    tank.exitPoint = root.AddChild("Exit", {-2.5f, 0.05f - kOwnTankRideHeight, 0});
    AddHandle(root, tags::kTankHandle, kUp, 4);
}

void BuildGuardTank(Object& root) {
    AddEnemyTank(root);
    auto& brain = root.Add<AITankScene>();
    brain.turretSpeed = 1.4f;
    brain.visionRadius = 50;
    brain.endRadius = 80;
    brain.damage = 40;
    brain.fireDelay = 3;
    // Health is set on the brain here, whereas BuildMissionTank sets it on the `Tank`.
    brain.hP = 11000;
    brain.agroTime = 10;
    brain.oneLife = true;
}

void BuildMissionTank(Object& root) {
    AddEnemyTank(root).health = 6000;
    auto& brain = root.Add<AITank>();
    brain.turretSpeed = 1.2f;
    brain.damage = 25;
}

}  // namespace

Recipe OwnTank() {
    return {"Own tank", BuildOwnTank};
}

Recipe GuardTank() {
    return {"Guard tank", BuildGuardTank};
}

// The object is named "Enemy tank", unlike the function.
Recipe MissionTank() {
    return {"Enemy tank", BuildMissionTank};
}

}  // namespace content::craft
