/*
 * Moves, aims, fires and finally wrecks a tank for whoever controls it. `Move` and `Aim` advance
 * by a physics step, while `AimTarget` advances by a frame and serves the enemy brains. Damage
 * enters through `HitVehicle`, which alerts the brain, starts the smoke and, at zero health, calls
 * `DestroyVehicle`. `OnCreate` must come first, since it finds the body and the brains and stores
 * the resting angles.
 */
#include "vehicles/tank/Tank.h"

#include "character/body/StatesManager.h"
#include "character/projectiles/WeaponLauncher.h"
#include "character/weapons/Impacts.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/damage/VehicleHit.h"
#include "vehicles/damage/Wrecking.h"
#include "vehicles/tank/AITank.h"
#include "vehicles/tank/AITankScene.h"

namespace Corvane {
namespace {

constexpr float kStep = Clock::kStepSeconds;
constexpr LayerMask kScenery = MaskOf(layers::kDefault);
constexpr float kRightingLift = 0.5f;
constexpr float kGroundProbeMetres = 1.5f;
constexpr float kFallRate = 8;
constexpr float kFastestFall = 10;
constexpr float kLeadMetres = 3;
/// The least dot product of two rotations that counts as the same aim: about 5 degrees.
constexpr float kOnTarget = 0.999f;
constexpr float kRamDamage = 99999;
constexpr float kTurretLiftNewtons = 50000;
constexpr Vec3 kTurretTumble{5000, 0, 5000};

Ref<StatesManager> PlayerCharacter() {
    return GameManager::instance->player->Get<StatesManager>();
}

}  // namespace

void Tank::Move(Vec2 moveVector) {
    Object& hull = Owner();
    // The default ratio of 0.7 is reached at a tilt of about 46 degrees.
    if (Dot(hull.Up(), kUp) < FlipRatio) {
        RightItself();
        return;
    }
    // Standing upright refills the countdown, so the hull must stay overturned for the whole time
    // before it is righted.
    t = kRightingSeconds;
    hull.Turn({0, TurnSpeed * moveVector.y * kStep, 0});
    currentSpeed = Lerp(currentSpeed, moveVector.x, kStep);
    // This replaces the body's whole velocity, so any fall has to come from `GetHeight`.
    tankModel->SetVelocity(hull.Forward() * currentSpeed * TankSpeed * kStep + GetHeight());
    audioSource->spatialBlend = 1;
    audioSource->pitch = 1;
}

Vec3 Tank::GetHeight() {
    if (!checkGround) return Vec3{0};
    // The ray starts 1 m above the hull's position, so it finds ground down to half a metre below
    // it.
    const bool grounded =
        Physics::Raycast(Owner().Position() + kUp, -kUp, kGroundProbeMetres, kScenery).has_value();
    // The fall gains 8 m/s each second and reaches its limit of 10 after 1.25 seconds. Landing
    // resets it.
    yH = grounded ? 0 : std::max(yH - kFallRate * Clock::Delta(), -kFastestFall);
    return kUp * yH;
}

void Tank::Aim(Vec2 aimVector) {
    const Vec2 turn = TurretSpeed * aimVector * kStep;
    const float yaw = Turret->LocalEuler().y + turn.x;
    // The axis works as a mask: a 1 takes the new yaw, and a 0 keeps the resting angle.
    Turret->SetLocalEuler(glm::mix(turrentEulerAngle, Vec3{yaw}, TurretBaseAxis));
    rotationX = Clamp(rotationX - turn.y, MaingunMinTurnX, MaingunMaxTurnX);
    MainGun->SetLocalEuler(maingunEulerAngle - MainGunBaseAxis * rotationX);
}

bool Tank::AimTarget(const Object& target, float AITurretSpeed, float GunSpeed) {
    const Vec3 point = target.Position() + target.Forward() * kLeadMetres;
    const float dt = Clock::Delta();

    const Quat facing = LookRotation(point - Turret->Position());
    Turret->SetRotation(Slerp(Turret->Rotation(), facing, dt * AITurretSpeed));
    // Drops the pitch and roll of the turn, so the turret stays level on the hull and the gun
    // alone does the raising.
    Turret->SetLocalEuler({0, Turret->LocalEuler().y, 0});

    // Looks from the point back to the gun, because the muzzle lies along -z.
    const Quat laid = LookRotation(MainGun->Position() - point);
    MainGun->SetRotation(Slerp(MainGun->Rotation(), laid, dt * GunSpeed));
    // Angles may read from 0 to 360: 350 becomes -10, which the limits below can judge.
    const float pitch = CheckAngle(MainGun->LocalEuler().x);
    MainGun->SetLocalEuler({Clamp(pitch, MaingunMinTurnX, MaingunMaxTurnX), 0, 0});
    // A rotation and its negative are the same, hence the absolute value. The limits are already
    // applied, so a target beyond them is not reported as aimed at.
    return std::abs(glm::dot(laid, MainGun->Rotation())) > kOnTarget;
}

bool Tank::HasClearView(const Object& target) const {
    const Vec3 eye = Turret->Position();
    return !Physics::Raycast(eye, target.Position() + kUp - eye,
                             Distance(Owner().Position(), target.Position()), kScenery);
}

void Tank::FireWeapon(float d) {
    StatesManager& player = *PlayerCharacter();
    // Raised even when no launcher is selected.
    player.shootEvent.Raise(player, Owner(), true, false);
    if (CurrentWeapon >= 0 && CurrentWeapon < std::ssize(WeaponLists))
        WeaponLists[CurrentWeapon]->Shoot(d, Player());
}

void Tank::SwitchWeapon() {
    // Wraps to 0 after the last weapon, and also stays at 0 when the list is empty.
    if (++CurrentWeapon >= std::ssize(WeaponLists)) CurrentWeapon = 0;
    for (int i = 0; i < std::ssize(WeaponLists); ++i) WeaponLists[i]->OnActive = i == CurrentWeapon;
}

void Tank::HitVehicle(float damage) {
    // The brain is told before the damage counts, so even a fatal hit provokes it.
    if (aiTank) aiTank->alert = true;
    if (aITankScene) aITankScene->Hit();
    mHealth -= damage;
    // With 10000 health the smoke starts at 2000, and only once.
    if (mHealth <= health / 5 && !std::exchange(smoke, true)) Show(smokeParticle);
    if (mHealth <= 0) DestroyVehicle();
}

void Tank::DestroyVehicle() {
    // Hits may still arrive after the fatal one, and must not leave a second wreck.
    if (std::exchange(dead, true)) return;
    if (DriveVehicle) wrecking::KillPlayerIn(*sitPoint);
    impacts::PlayEffect(impacts::kBigExplosion, Owner().Position() + kUp);
    // Has to precede the removal, because it takes its pose and parts from this tank.
    LeaveWreck();
    if (aITankScene) aITankScene->Death();
    wrecking::Remove(Owner());
}

void Tank::OnCreate() {
    tankModel = Owner().Get<Body>();
    audioSource = Owner().Get<SoundSource>();
    aiTank = Owner().Get<AITank>();
    aITankScene = Owner().Get<AITankScene>();
    turrentEulerAngle = Turret->LocalEuler();
    maingunEulerAngle = MainGun->LocalEuler();
    mHealth = health;
}

void Tank::OnPhysicsStep() {
    approachVelocity = tankModel->Velocity();
}

void Tank::OnFrame() {
    if (inWater && DriveVehicle && Turret->Position().y < GameManager::instance->waterLevel)
        DriveVehicle->FastOut();
}

void Tank::OnContactEnter(const Contact& contact) {
    // A hull slower than 1 m/s rams nothing, so a gentle touch does no harm.
    if (SqrLength(approachVelocity) < 1) return;
    if (const auto vehicle = contact.otherObject->Get<VehicleHit>())
        vehicle->HitVehicle(kRamDamage, PlayerCharacter(), Fraction::Friend, false);
    const Ref<StatesManager> human = contact.otherObject->Get<StatesManager>();
    if (human && human->fraction == Fraction::Enemy)
        human->ExplosionHit(impacts::kLethalDamage, Fraction::Friend,
                            StatesManager::ExplosFrom::Tank, true);
}

void Tank::RightItself() {
    if (t > 0) {
        t -= kStep;
        return;
    }
    // Keeps the heading but levels the hull, lifted by half a metre to clear the ground.
    Owner().SetWorldPose({Owner().Position() + kUp * kRightingLift, YawOnly(Owner().Rotation())});
    t = kRightingSeconds;
}

void Tank::LeaveWreck() {
    Object& wreck = wrecking::LeaveWreck(*destrBody, destrBody->WorldPose(), *smokeParticle);
    Object& turret = *wreck.Child(0);
    turret.Get<Body>()->AddForce(kUp * kTurretLiftNewtons);
    // The torque is given in the turret's own axes, so it tumbles alike whichever way the wreck
    // faces.
    turret.Get<Body>()->AddTorque(turret.ToWorldDirection(kTurretTumble));
}

}  // namespace Corvane
