#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "character/weapons/Weapon.h"
#include "services/analytics/AnalyticsEvent.h"

/// What each catalogue id grants, in both shops.
namespace Corvane::Shop::item_id {

// Weapons run from 0 to 12, in the order of `kWeaponRows`.
inline constexpr int kLastWeapon = 12;
inline constexpr int kHeal = 13;
inline constexpr int kArmor = 14;
inline constexpr int kHealthUp = 15;
inline constexpr int kStaminaUp = 16;
inline constexpr int kMoney2K = 17;
inline constexpr int kMoney5K = 18;
inline constexpr int kMoney10K = 19;
inline constexpr int kMoney100K = 20;
inline constexpr int kNoAds = 21;
inline constexpr int kUnlockAll = 22;
inline constexpr int kTank = 23;
/// The four outfits are 24 to 27; 24 is the one that every profile owns.
inline constexpr int kFirstOutfit = 24;
inline constexpr int kLastOutfit = 27;
inline constexpr int kEyeLaser = 31;
/// The two jetpacks are 32 and 33.
inline constexpr int kFirstJetpack = 32;
inline constexpr int kLastJetpack = 33;

}  // namespace Corvane::Shop::item_id

namespace Corvane::Shop {

/// How a weapon purchase grants, and what it reports.
struct WeaponRow {
    int weaponId;
    int count;
    bool magazines;
    /// The ammunition picture that the purchase switches to.
    int picture;
    std::string_view event;
    std::string_view refillEvent;
};

using AE = AnalyticsEvent;
namespace wid = weapon_id;

inline constexpr std::array<WeaponRow, item_id::kLastWeapon + 1> kWeaponRows{{
    {wid::kPistol, 1, true, 0, AE::PISTOL, AE::PISTOL_AMMO},
    {wid::kRevolver, 1, true, 0, AE::REVOLVER, AE::REVOLVER_AMMO},
    {wid::kUzi, 1, true, 0, AE::UZI, AE::UZI_AMMO},
    {wid::kScorp, 1, true, 0, AE::SCORP, AE::SCORP_AMMO},
    {wid::kApc9, 1, true, 1, AE::APC9, AE::APC9_AMMO},
    {wid::kShotgun, 1, true, 1, AE::SHOTGUN, AE::SHOTGUN_AMMO},
    {wid::kAk47, 1, true, 1, AE::AK47, AE::AK47_AMMO},
    {wid::kM16, 1, true, 1, AE::M16, AE::M16_AMMO},
    {wid::kSniper, 1, true, 1, AE::SNIPER, AE::SNIPER_AMMO},
    {wid::kGrenade, 1, true, 2, AE::GRANEDE, AE::GRANEDE_AMMO},
    {wid::kFlame, 300, false, 2, AE::FLAME, AE::FLAME_AMMO},
    {wid::kMinigun, 300, false, 2, AE::MINIGUN, AE::MINIGUN_AMMO},
    {wid::kRpg, 3, true, 2, AE::RPG, AE::RPG_AMMO},
}};

/// The weapons of the unlock-all bundle, in the order in which they are granted.
inline constexpr std::array kUnlockedWeapons{wid::kPistol,  wid::kRevolver, wid::kUzi, wid::kScorp,
                                             wid::kShotgun, wid::kApc9,     wid::kM16, wid::kAk47,
                                             wid::kSniper,  wid::kGrenade,  wid::kRpg, wid::kFlame,
                                             wid::kMinigun, wid::kLaser};
/// Weapons below this id come by the magazine, the rest by the round.
inline constexpr int kFirstWeaponByRounds = wid::kFlame;
inline constexpr int kUnlockedMagazines = 10;
inline constexpr int kUnlockedRounds = 1998;
inline constexpr int kUnlockedMoney = 1'000'000;

// The caps of the upgrades. A value under the cap still takes a whole step.
inline constexpr int kHealthCap = 200;
inline constexpr int kHealthStep = 10;
inline constexpr float kStaminaCap = 2;
inline constexpr float kStaminaStep = 0.1f;
/// A full vest in the main menu, where there is no live hero to ask.
inline constexpr int kStoredFullArmor = 50;

inline std::optional<WeaponRow> WeaponRowOf(int itemId) {
    if (itemId < 0 || itemId > item_id::kLastWeapon) return {};
    return kWeaponRows[itemId];
}

/// The money that a pack adds, or 0 for an item that is no money pack.
inline int MoneyPackOf(int itemId) {
    switch (itemId) {
        case item_id::kMoney2K: return 2000;
        case item_id::kMoney5K: return 5000;
        case item_id::kMoney10K: return 10'000;
        case item_id::kMoney100K: return 100'000;
        default: return 0;
    }
}

}  // namespace Corvane::Shop
