// The weapon slots, and the rounds in the character's weapons.

#include "character/body/StatesManager.h"
#include "character/hud/WeaponUIButton.h"
#include "character/weapons/RuntimeWeapon.h"
#include "character/weapons/Weapon.h"
#include "game/Show.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/ui/Image.h"

namespace Corvane {
namespace {

constexpr float kLockedAlpha = 0.5f;

void SetOwned(UIWeapon& slot, bool owned) {
    slot.have = owned;
    if (slot.weapUI) slot.weapUI->SetColor(kWhite.WithAlpha(owned ? 1 : kLockedAlpha));
    Show(slot.block, !owned);
}

void AddRounds(int& count, int rounds) {
    count = save::CappedSum(count, rounds);
}

/// A weapon that was not owned comes with the first magazine loaded.
void GiveMagazines(UIWeapon& slot, RuntimeWeapon& weapon, int magazines) {
    const int size = weapon.w_actual->magazineAmmo;
    // With magazines of 30, three of them give a new weapon 30 loaded and 60 carried, and an owned
    // one 90 more carried.
    if (!slot.have) weapon.curAmmo = size;
    AddRounds(weapon.curCarrying, (slot.have ? magazines : magazines - 1) * size);
}

/// A weapon that was not owned loads as many as fit.
void GiveRounds(UIWeapon& slot, RuntimeWeapon& weapon, int rounds) {
    if (slot.have) {
        AddRounds(weapon.curCarrying, rounds);
        return;
    }
    const int offered = weapon.curAmmo + rounds;
    // An empty weapon with a magazine of 30 that is given 40 rounds loads 30 and carries 10.
    weapon.curAmmo = std::min(offered, weapon.w_actual->magazineAmmo);
    AddRounds(weapon.curCarrying, offered - weapon.curAmmo);
}

}  // namespace

void PlayerManager::TakeWeapon(const std::shared_ptr<const Weapon>& weap) {
    for (UIWeapon& slot : weapons) {
        if (slot.ID != weap->id) continue;
        // Runs before SetOwned, because GiveMagazines goes by `slot.have` as it was before this
        // pickup.
        for (RuntimeWeapon* weapon : RuntimeWeapons(slot.ID)) GiveMagazines(slot, *weapon, 1);
        AddRounds(slot.ammo, weap->magazineAmmo);
        SetOwned(slot, true);
    }
}

// `magazine` counts magazines or single rounds, as `isMagazine` says: with a magazine of 30, a 2
// adds 60 rounds to the slot or just 2. A slot whose ID no runtime weapon has stays as it was.
void PlayerManager::TakeWeapon(int id, int magazine, bool isMagazine) {
    for (UIWeapon& slot : weapons) {
        if (slot.ID != id) continue;
        for (RuntimeWeapon* weapon : RuntimeWeapons(id)) {
            (isMagazine ? GiveMagazines : GiveRounds)(slot, *weapon, magazine);
            AddRounds(slot.ammo, magazine * (isMagazine ? weapon->w_actual->magazineAmmo : 1));
            SetOwned(slot, true);
        }
    }
    for (const UIWeapon& slot : weapons) {
        if (slot.ID != id || !slot.weapUI) continue;
        // Comes after the loop above, so that the click finds the slot already updated.
        if (const auto button = slot.weapUI->Owner().Get<WeaponUIButton>()) button->Click();
    }
}

bool PlayerManager::HaveWeapon(int id, int& ammo) const {
    const auto slot = std::ranges::find(weapons, id, &UIWeapon::ID);
    const bool owned = slot != weapons.end() && slot->have;
    // An unowned weapon reports 0, even if its slot holds a count.
    ammo = owned ? slot->ammo : 0;
    return owned;
}

void PlayerManager::UpdateAmmo() {
    for (UIWeapon& slot : weapons) {
        for (const RuntimeWeapon* weapon : RuntimeWeapons(slot.ID)) {
            // A slot with no runtime weapon keeps its old count; of several, the last one decides.
            slot.ammo = save::CappedSum(weapon->curAmmo, weapon->curCarrying);
        }
    }
}

void PlayerManager::LoadWeapons(save::Slot from) {
    for (UIWeapon& slot : weapons) {
        SetOwned(slot, save::WeaponOwned(slot.ID, from).Get());
        slot.ammo = save::Ammo(slot.ID, from).Get();
        for (RuntimeWeapon* weapon : RuntimeWeapons(slot.ID)) {
            // Only the sum is stored, so the magazine is filled first: 75 rounds with a magazine
            // of 30 become 30 loaded and 45 carried.
            weapon->curAmmo = std::min(slot.ammo, weapon->w_actual->magazineAmmo);
            weapon->curCarrying = slot.ammo - weapon->curAmmo;
        }
    }
}

// The pointers lead into the character's own list, so use them at once and not after that list
// changes.
std::vector<RuntimeWeapon*> PlayerManager::RuntimeWeapons(int id) const {
    std::vector<RuntimeWeapon*> found;
    for (RuntimeWeapon& weapon : player->runtime->runtime_weapons) {
        if (weapon.w_actual->id == id) found.push_back(&weapon);
    }
    return found;
}

}  // namespace Corvane
