#pragma once

#include <memory>

#include "character/weapons/AudioHolder.h"
#include "platform/core/Curve.h"

namespace Corvane {

/// Also the value of the animator's "weaponType".
enum class WeaponType { melee, pistol, rifle, minigun, rocket, flame, eye };

/// The ids that saves, shops, HUD slots and loadouts know the weapons by.
namespace weapon_id {
inline constexpr int kFists = 0;
inline constexpr int kPistol = 1;
inline constexpr int kRevolver = 2;
inline constexpr int kUzi = 3;
inline constexpr int kScorp = 4;
inline constexpr int kShotgun = 5;
inline constexpr int kApc9 = 6;
inline constexpr int kM16 = 10;
inline constexpr int kAk47 = 11;
inline constexpr int kSniper = 15;
inline constexpr int kGrenade = 17;
inline constexpr int kRpg = 18;
inline constexpr int kFlame = 19;
inline constexpr int kMinigun = 20;
inline constexpr int kLaser = 30;
}  // namespace weapon_id

/// Where the right hand holds a weapon, under the aim pivot at the shoulder.
struct IKPositions {
    Vec3 pos;
    Vec3 rot;  ///< Euler angles.
};

/// A kind of weapon. Shared by all characters, and never changed in play.
struct Weapon {
    int id = 0;
    IKPositions m_h_ik;
    Recipe modelPrefab;  ///< Its root carries a WeaponHook.
    W_AudioHolder audio;
    int bulletAmount = 1;  ///< Pellets in a shot.
    float spread = 0;
    float range = 50;       ///< Metres.
    float fireRate = 0.1f;  ///< The least real time between shots, in seconds.
    int magazineAmmo = 30;
    int maxAmmo = 160;  ///< Carried by a new character.
    float damage = 5;
    float randomDamage = 1;
    bool infinityAmmo = false;
    bool onIdleDisableOh = false;  ///< The off hand lets go while not aiming.
    bool scope = false;
    bool useGren = false;  ///< A shot launches a projectile, and casts no ray.
    WeaponType weaponType = WeaponType::melee;
    /// Over a recoil, from 0 to 1: quarter turns upwards, and metres along the aim.
    Curve recoilY;
    Curve recoilZ;
};

using WeaponPtr = std::shared_ptr<const Weapon>;

}  // namespace Corvane
