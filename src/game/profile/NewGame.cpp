/*
 * Puts the keys of a new game back to their defaults, one group after another. Only the store
 * changes, so a manager that is already loaded keeps its old values until its next Init.
 */
#include "game/profile/NewGame.h"

#include "character/weapons/Weapon.h"
#include "game/profile/SaveKeys.h"

namespace Corvane::save {
namespace {

/// More than the city has of any one kind of gang spot, car or tank.
constexpr int kWorldObjectCount = 100;

template <class... Keys>
void Reset(const Keys&... keys) {
    (keys.Reset(), ...);
}

}  // namespace

void ResetForNewGame(const std::vector<int>& weaponIds) {
    Reset(kFirstPlay, HealthMax(), Health(), Armor(), Stamina(), kMoney, kGodMode, kMissionQueue);
    for (const int id : weaponIds) {
        // The fists are passed over, and their stored entries stay as they are.
        if (id != weapon_id::kFists) Reset(WeaponOwned(id), Ammo(id));
    }
    Reset(kCloth, ClothOwned(1), ClothOwned(2), kTank, kJetpack, JetpackOwned(0), JetpackOwned(1));
    for (int i = 0; i < kCashMachineCount; ++i) Reset(LastCash(i), CashMachineBroken(i));
    for (int i = 0; i < kSecretTargetCount; ++i) Reset(SecretTargetFound(i));
    Reset(kSecretTargetsFound, kGiftDay, kLastGiftDate);
    // The objects are not counted here, so indices 0 to 99 are reset whether or not they are in
    // use. An object numbered 100 would keep its old state.
    for (int i = 0; i < kWorldObjectCount; ++i) {
        Reset(GangCleared(i), GarageCarGone(i), PoliceCarGone(i), EnemyTankDestroyed(i));
    }
}

}  // namespace Corvane::save
