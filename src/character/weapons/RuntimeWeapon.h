#pragma once

#include <deque>

#include "character/weapons/Weapon.h"

namespace Corvane {

class WeaponHook;

/// One character's copy of a weapon, with its own rounds.
struct RuntimeWeapon {
    int curAmmo = 0;
    int curCarrying = 0;
    float lastFired = 0;  ///< Real time.
    Ref<Object> m_instance;
    Ref<WeaponHook> w_hook;
    WeaponPtr w_actual;

    bool IsLoaded() const { return curAmmo > 0 || w_actual->infinityAmmo; }

    /// The flash, the sound and the spent round. Where the shot goes is up to the shooter.
    void ShootWeapon();
    void StopParticle();
    /// The firing sound, heard flat: that of a punch.
    void PlayAudio();
};

struct RuntimeReferences {
    /// In catalogue order. A deque, so that pointers to its weapons hold.
    std::deque<RuntimeWeapon> runtime_weapons;

    void Init() { runtime_weapons.clear(); }
    /// Puts `model`, hidden, into the right hand.
    RuntimeWeapon& WeaponToRuntimeWeapon(const WeaponPtr& w, Object& model,
                                         const Animator& animator);
};

/// Remembers one chosen weapon.
struct WeaponManager {
    int mw_id = 0;
    RuntimeWeapon* curWeapon = nullptr;

    RuntimeWeapon* GetCurrent() const { return curWeapon; }
    void SetCurrent(RuntimeWeapon* weapon) { curWeapon = weapon; }
};

}  // namespace Corvane
