/*
 * Holds, changes, fires and reloads the character's weapons, and times his punches and kicks.
 * CreateRuntimeWeapon has to fill the list first, since equipping searches it. A change to another
 * weapon goes through Hold, which hides the old model before showing the new one. A shot passes
 * from ShootWeapon, which checks ammunition and fire rate, to HandleShootingLogic, which aims from
 * the camera, traces each pellet from the muzzle and gives what it strikes to HandleDamage.
 */
#include "character/body/AnimatorHook.h"
#include "character/body/StatesManager.h"
#include "character/control/CameraHandler.h"
#include "character/special/LaserBeam.h"
#include "character/weapons/Ballistics.h"
#include "character/weapons/WeaponHook.h"
#include "game/hub/GameManager.h"
#include "game/world/ChangeParent.h"
#include "platform/animation/Animator.h"
#include "platform/audio/SoundSource.h"

namespace Corvane {
namespace {

constexpr float kChangeSeconds = 0.3f;
constexpr float kReloadSeconds = 1.5f;
constexpr float kReloadFadeSeconds = 0.2f;
constexpr float kEmptyClickSeconds = 0.8f;
constexpr float kKickSeconds = 1.05f;
constexpr float kKickCooldownSeconds = 2;
constexpr float kPunchFlagSeconds = 0.1f;
constexpr int kPunchCount = 5;

constexpr float kMuzzleMetres = 0.5f;
/// The aim ray starts this far ahead of the camera, so that it meets nothing behind the player.
constexpr float kAimRayStartMetres = 3;
constexpr float kOpenAimMetres = 25;
constexpr float kScatterPerSpread = 0.03f;
constexpr float kLeastSpread = 0.1f;

}  // namespace

void StatesManager::CreateRuntimeWeapon() {
    for (const WeaponPtr& definition : r_manager->all_weapons) {
        Object& model = Object::Spawn(definition->modelPrefab);
        runtime->WeaponToRuntimeWeapon(definition, model, *anim);
        // An AI's bones are switched off, and would hide what hangs from them.
        if (isAI) Owner().GetInChildren<ChangeParent>()->AddObject(model);
    }
}

void StatesManager::EquipRuntimeWeapon(int w_id) {
    if (curWeapon->w_actual && curWeapon->w_actual->id == w_id) {
        ShowHeldWeapon();
        return;
    }
    BeginInteraction(kChangeSeconds);
    for (RuntimeWeapon& weapon : runtime->runtime_weapons) {
        if (weapon.w_actual->id == w_id) Hold(weapon);
    }
}

void StatesManager::EquipNextRuntimeWeapon() {
    BeginInteraction(kChangeSeconds);
    auto& weapons = runtime->runtime_weapons;
    const auto held = std::ranges::find(weapons, curWeapon->w_actual, &RuntimeWeapon::w_actual);
    // The remainder wraps round: after index 4 of 5 comes 5 % 5 = 0. The list must not be empty,
    // as the division would be by zero.
    Hold(weapons[(held - weapons.begin() + 1) % weapons.size()]);
}

void StatesManager::UnEquipWeapon(RuntimeWeapon& rw) {
    if (rw.m_instance) rw.m_instance->SetActive(false);
    anim->SetInt(hashAnim.weaponType, 0);
}

void StatesManager::Hold(RuntimeWeapon& weapon) {
    // Has to come before curWeapon changes, or the new model would be hidden and the old one stay
    // in view.
    UnEquipWeapon(*curWeapon);
    curWeapon = &weapon;
    ShowHeldWeapon();
    a_hook->EquipWeapon(weapon);
}

void StatesManager::ShowHeldWeapon() {
    anim->SetInt(hashAnim.weaponType, static_cast<int>(curWeapon->w_actual->weaponType));
    curWeapon->m_instance->SetActive(true);
}

void StatesManager::SaveWeapon() {
    // Stored before the fists replace it; afterwards curWeapon would give their id instead.
    saveIDweapon = curWeapon->w_actual->id;
    EquipRuntimeWeapon(weapon_id::kFists);
}

bool StatesManager::ShootWeapon(float t) {
    RuntimeWeapon& weapon = *curWeapon;
    // An empty weapon reloads instead of firing and returns false, so the caller must ask again
    // for the shot.
    if (!weapon.IsLoaded()) {
        weapon.StopParticle();
        Reload();
        return false;
    }
    if (t - weapon.lastFired <= weapon.w_actual->fireRate) return false;
    weapon.lastFired = t;
    shootEvent.Raise(*this, {}, true, false);
    weapon.ShootWeapon();
    a_hook->RecoilAnim();
    if (!weapon.w_actual->useGren) HandleShootingLogic(weapon);
    return true;
}

void StatesManager::HandleShootingLogic(RuntimeWeapon& weapon) {
    const Weapon& kind = *weapon.w_actual;
    const Vec3 muzzle = a_hook->aimPivot->Position() + a_hook->aimPivot->Forward() * kMuzzleMetres;
    const Object& view = *GameManager::instance->playerCamera->camObst;
    const Ray sight{view.Position() + view.Forward() * kAimRayStartMetres, view.Forward()};
    const auto seen = Physics::Raycast(sight.origin, sight.direction, kind.range, ignoreLayers);
    // With nothing in range, the shot is aimed at a point 25 metres along the sight line, so that
    // it still goes towards where the camera looks.
    Vec3 aim = seen ? seen->point : sight.PointAt(kOpenAimMetres);
    if (kind.weaponType == WeaponType::eye) laser->LaserCast(aim, seen.has_value());

    if (inp.targetSpread < kLeastSpread) inp.targetSpread = 1;
    // With spread 2 and targetSpread 1 this is 0.06. It is scaled below by distance over range, so
    // the scatter keeps about the same angle near and far.
    const float scatter = kScatterPerSpread * kind.spread * inp.targetSpread;
    const auto stray = [scatter] { return Random().Float(-scatter, scatter); };
    for (int pellet = 0; pellet < kind.bulletAmount; ++pellet) {
        // Each pellet strays from the last one, not from the centre.
        aim += Vec3{stray(), stray(), stray()} * (Distance(aim, muzzle) / kind.range);
        bool struck = false;
        const RayHit hit =
            Ballistics::RaycastShoot(muzzle, aim - muzzle, kind.range, struck, ignoreLayers);
        // Each pellet that strikes does the weapon's damage on its own.
        if (struck) HandleDamage(hit, weapon);
    }
}

void StatesManager::Punch(float t) {
    if (t - curWeapon->lastFired > curWeapon->w_actual->fireRate) {
        curWeapon->lastFired = t;
        anim->SetFloat(hashAnim.punchRandom, static_cast<float>(Random().Int(0, kPunchCount)));
        anim->SetBool(hashAnim.punch, true);
        a = 0;
    } else if (a > kPunchFlagSeconds) {
        anim->SetBool(hashAnim.punch, false);
    } else {
        a += Clock::Delta();
    }
}

void StatesManager::Kick() {
    if (Clock::RealNow() <= kickTimer) return;
    // Walk holds him still until TickInteraction clears this flag, about 1.05 seconds on. The
    // cooldown of 2 seconds is longer than that.
    kickStop = true;
    Owner().SetRotation(
        LookRotation(Level(GameManager::instance->playerCamera->Owner().Forward())));
    BeginInteraction(kKickSeconds);
    kickTimer = Clock::RealNow() + kKickCooldownSeconds;
    anim->SetTrigger(hashAnim.kick);
}

void StatesManager::Reload() {
    RuntimeWeapon& weapon = *curWeapon;
    const Weapon& kind = *weapon.w_actual;
    if (weapon.curAmmo >= kind.magazineAmmo) return;
    if (weapon.curCarrying <= 0) {
        // Nothing is left to load, so the empty click sounds each time these calls add up to more
        // than 0.8 seconds.
        e += delta;
        if (e <= kEmptyClickSeconds) return;
        weapon.w_hook->PlayAudio(kind.audio.empty, WeaponHook::kPositional);
        e = 0;
        return;
    }
    // With 12 of 30 rounds in the magazine and 10 carried, min(10, 18) moves 10. They count at
    // once, not when the animation ends.
    const int rounds = std::min(weapon.curCarrying, kind.magazineAmmo - weapon.curAmmo);
    weapon.curCarrying -= rounds;
    weapon.curAmmo += rounds;
    anim->CrossFade(kind.weaponType == WeaponType::rocket ? "RPG_Reload" : "Rifle Reload",
                    kReloadFadeSeconds);
    weapon.w_hook->PlayAudio(kind.audio.reload, WeaponHook::kPositional);
    BeginInteraction(kReloadSeconds);
}

void StatesManager::PlayAudioShot(const Clips& clips) {
    if (clips.empty()) return;
    source->pitch = Random().Float(0.9f, 1.1f);
    source->PlayOnce(Random().Pick(clips));
}

}  // namespace Corvane
