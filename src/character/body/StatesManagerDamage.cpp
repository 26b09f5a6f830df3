/*
 * Turns hits, blasts and flames into lost health, and lost health into a flinch or a death. GetHit
 * and ExplosionHit share one path: LoseHealth takes from armour and then health, CheckDeath tells
 * whether that was fatal, and ReactToHit plays the flinch if it was not. Burning runs beside this
 * as a sequence that takes from curHealth directly, so armour does not help. Deaths end in
 * FallAsRagdoll, whose isDead flag keeps later damage from killing twice. HandleDamage is the
 * shooter's side and calls GetHit on whoever was struck.
 */
#include "character/body/AnimatorHook.h"
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/hud/BloodScreen.h"
#include "character/jetpack/JetPackPlayer.h"
#include "character/rope/Harpoon.h"
#include "character/weapons/Impacts.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "missions/actors/MissionActors.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "population/brain/AIManager.h"
#include "population/spawning/CreateAI.h"
#include "services/analytics/AnalyticsEvent.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/damage/VehicleHit.h"

namespace Corvane {
namespace {

constexpr float kFriendlyBlastDivisor = 5;
constexpr int kBurnDamage = 8;
// Eight health every 0.2 seconds makes about 40 a second while the flames last.
constexpr float kBurnTickSeconds = 0.2f;
constexpr int kFlinchCount = 3;
constexpr float kDeathCameraMetres = 3.2f;
constexpr float kVehicleDeathCameraMetres = 6;

void ReportKindOfDeath(StatesManager::DeathKind kind) {
    switch (kind) {
        case StatesManager::DeathKind::Police:
            AnalyticsEvent::Send(AnalyticsEvent::DEATH_FROM_POLICE);
            break;
        case StatesManager::DeathKind::People:
            AnalyticsEvent::Send(AnalyticsEvent::DEATH_FROM_PEOPLE);
            break;
        case StatesManager::DeathKind::Explosion:
            AnalyticsEvent::Send(AnalyticsEvent::DEATH_FROM_EXPLOSION);
            break;
        case StatesManager::DeathKind::Tank: break;
    }
}

void ReportMissionOfDeath() {
    if (!RepeatMissionManager::IsMissionOn()) {
        AnalyticsEvent::Send(AnalyticsEvent::DEATH_WITHOUT_MIS);
        return;
    }
    switch (RepeatMissionManager::inst->currentMission.repeatMission) {
        case RepeatMissions::BattleHelic:
            AnalyticsEvent::Send(AnalyticsEvent::MIS_BattleHelic_DEATH);
            break;
        case RepeatMissions::Tanks: AnalyticsEvent::Send(AnalyticsEvent::MIS_Tanks_DEATH); break;
        case RepeatMissions::Snipers:
            AnalyticsEvent::Send(AnalyticsEvent::MIS_Snipers_DEATH);
            break;
        default: break;
    }
}

void KnockAwayFrom(Vec3 point) {
    constexpr float kReachMetres = 1;
    for (const Ref<Body>& body : impacts::LooseBodiesAround(point, kReachMetres)) {
        // The push is an impulse, so a light body flies off faster than a heavy one.
        const auto newtonSeconds = static_cast<float>(Random().Int(15, 30));
        body->AddForceAt(Normalize(body->Owner().Position() - point) * newtonSeconds, point,
                         ForceMode::Impulse);
    }
}

}  // namespace

// With damage 20 and randomDamage 5 the roll lies between 15 and 25. With a zero h no bodies are
// knocked away after a death.
void StatesManager::GetHit(const RuntimeWeapon& c, Fraction fract, DeathKind idShooter, Vec3 h) {
    if (godMod || states.isDead) return;
    const Weapon& weapon = *c.w_actual;
    LoseHealth(
        RoundToInt(weapon.damage + Random().Float(-weapon.randomDamage, weapon.randomDamage)));
    hitEvent.Raise(weapon.id);
    if (!CheckDeath(fract, idShooter)) {
        ReactToHit();
    } else if (h != Vec3{0}) {
        KnockAwayFrom(h);
    }
}

void StatesManager::ExplosionHit(float damage, Fraction fract, ExplosFrom explos, bool realExpl) {
    // godMod holds off only blasts flagged realExpl; with that flag false the damage still lands.
    if (states.isDead || (godMod && realExpl)) return;
    const bool friendly = fract == Fraction::Friend && fraction == Fraction::Friend;
    // A friend's blast of 100 costs another friend 20.
    LoseHealth(RoundToInt(friendly ? damage / kFriendlyBlastDivisor : damage));
    hitEvent.Raise(PlayerManager::inst->player->curWeapon->w_actual->id);
    if (!CheckDeath(fract, explos == ExplosFrom::Tank ? DeathKind::Tank : DeathKind::Explosion))
        ReactToHit();
}

void StatesManager::LoseHealth(int damage) {
    // A far collider of a blast, or a weak weapon's bad roll, must not heal.
    damage = std::max(damage, 0);
    // Armour goes first: 50 damage against 30 armour leaves no armour and takes 20 health. Health
    // may drop below zero, which is why CheckDeath tests for zero or less.
    const int absorbed = std::min(curArmor, damage);
    curArmor -= absorbed;
    curHealth -= damage - absorbed;
}

void StatesManager::ReactToHit() {
    if (blood) blood->Blood();
    const bool criesOut = Random().Int(0, 5) >= 3;
    if (criesOut) PlayAudioShot(hitAudio);
    // The variant has to be in place before the trigger makes the animator pick a flinch.
    anim->SetFloat(hashAnim.damageRandom, static_cast<float>(Random().Int(0, kFlinchCount)));
    anim->SetTrigger(hashAnim.damage);
}

void StatesManager::FlameHit() {
    if (godMod || fraction == Fraction::Friend) return;
    // Counted before the check for a running fire, so each further touch of flame lengthens it by
    // one tick. Ten calls burn for about two seconds.
    ++fl;
    if (flame) return;
    burning = Start(BurnIE());
    PlayAudioShot(flameAudio);
}

Sequence StatesManager::BurnIE() {
    flame = true;
    flameParticle->Play();
    while (fl > 0) {
        // A corpse goes on burning until the ticks run out, but loses no more health.
        if (!states.isDead) {
            curHealth -= kBurnDamage;
            CheckDeath(Fraction::Friend, DeathKind::Explosion);
        }
        BeginInteraction(kBurnTickSeconds);
        if (aiManager) aiManager->ChangeAIState(AIStates::onFire);
        anim->SetBool(hashAnim.flame, true);
        --fl;
        co_await Seconds(kBurnTickSeconds);
    }
    flameParticle->Stop();
    anim->SetBool(hashAnim.flame, false);
    flame = false;
    // Whoever burnt to death is a ragdoll, and the brain must not steer it.
    if (aiManager && !states.isDead) aiManager->Run();
}

// Returns true only for the call in which the character dies, so callers can choose between a
// flinch and the effects of death. Later calls find isDead set and return false.
bool StatesManager::CheckDeath(Fraction fract, DeathKind idDeath) {
    if (curHealth > 0 || states.isDead) return false;
    if (!isAI) {
        if (curState == CharState::jetpack) jetpack->GetOutJetPack({});
        ReportKindOfDeath(idDeath);
    }
    PlayAudioShot(deathAudio);
    FallAsRagdoll();
    // Only now: an AI's bones were switched off, which would have put the flames out.
    flameParticle->Owner().SetParent(pelColPos);
    if (isAI) {
        if (aiManager) aiManager->AIDeath(fract);
        deathEvent.Raise(fract);
        return true;
    }
    // The player's death is announced as the enemy's doing, whatever fract says.
    deathEvent.Raise(Fraction::Enemy);
    ReportMissionOfDeath();
    GameManager::instance->playerCamera->DeathCamera(kDeathCameraMetres);
    PlayerManager::inst->Death(false);
    DisableFlying();
    DisableClimb();
    harpoon->DisableHook();
    return true;
}

// A death that skips CheckDeath: armour, godMod and remaining health do not matter, no death cry
// is played here, and the player's analytics get one event for the car in place of the kind and
// mission of death.
void StatesManager::DeathInVehicle(Fraction fract) {
    if (states.isDead) return;
    curHealth = 0;
    FallAsRagdoll();
    if (isAI) {
        if (aiManager) aiManager->AIDeath(fract);
        deathEvent.Raise(fract);
        return;
    }
    deathEvent.Raise(Fraction::Enemy);
    AnalyticsEvent::Send(AnalyticsEvent::DEATH_IN_CAR);
    Owner().Move(-Owner().Right());
    GameManager::instance->playerCamera->DeathCamera(kVehicleDeathCameraMetres);
    GameManager::instance->OffGUI();
    CreateAI::Switch(false);
    if (const auto boarding = Owner().Get<DriveVehicle>()) boarding->DeathInCar();
    PlayerManager::inst->Death(false);
}

// The animator has to be off, or it would go on posing the bones and fight the physics that now
// moves them.
void StatesManager::FallAsRagdoll() {
    states.isDead = true;
    a_hook->SetEnabled(false);
    anim->SetEnabled(false);
    shadow->SetActive(false);
    EnableRagdoolActual();
}

void StatesManager::EnableRagdoolActual() {
    if (isAI) root->SetActive(true);
    // The walking collider and its body step aside: left on, they would collide with the limbs and
    // go on moving by themselves.
    controllerCollider->SetEnabled(false);
    rigid->SetKinematic(true);
    for (const Ref<Collider>& collider : ragdollColliders) {
        collider->SetTrigger(false);
        collider->SetEnabled(true);
    }
    for (const Ref<Body>& bone : ragdollRigids) bone->SetKinematic(false);
}

// An acceleration ignores mass, so light and heavy bones gain the same speed. It moves them only
// once EnableRagdoolActual has made them non-kinematic.
void StatesManager::ForceRagdool(Vec3 force) {
    for (const Ref<Body>& bone : ragdollRigids) bone->AddForce(force, ForceMode::Acceleration);
}

// Runs on the shooter. Something without a StatesManager is tried as a vehicle first and then as a
// target, and gets an impact mark even if it is neither. A hit on one's own fraction ends with no
// mark and no damage.
void StatesManager::HandleDamage(const RayHit& h, const RuntimeWeapon& c) {
    const bool leavesMarks = c.w_actual->weaponType != WeaponType::eye;
    const Ref<StatesManager> target = h.object->Get<StatesManager>();
    if (!target) {
        if (const Ref<VehicleHit> vehicle = VehicleHit::Of(*h.object)) {
            vehicle->HitVehicle(c.w_actual->damage, this, Fraction::Friend, false);
        } else if (const Ref<TargetAI> popUp = h.object->Get<TargetAI>()) {
            popUp->Hit();
        }
        if (leavesMarks) impacts::PlayEffect(impacts::kHit, h.point, LookRotation(h.normal));
        return;
    }
    if (target->fraction == fraction) return;
    if (leavesMarks) impacts::PlayEffect(impacts::kBlood, h.point, LookRotation(h.normal));
    target->GetHit(c, fraction, DeathKind::People, h.point);
    if (target->aiManager) target->aiManager->Reaction(*this, {}, true, true);
    targetEvent.Raise(*target, true);
}

void StatesManager::TakeHeal(int value) {
    // Stops at the maximum: at 80 of 100, a heal of 50 adds min(50, 20), which is 20.
    curHealth += std::min(value, maxHealth - curHealth);
}

void StatesManager::TakeArmor(int value) {
    curArmor += std::min(value, maxArmor - curArmor);
}

}  // namespace Corvane
