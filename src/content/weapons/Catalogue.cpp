#include "content/weapons/Catalogue.h"

#include "content/sound/Sounds.h"
#include "content/templates/Pickups.h"
#include "content/weapons/WeaponModels.h"
#include "content/weapons/WeaponShapes.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using namespace Corvane;
using namespace Corvane::weapon_id;

/// Computer-controlled people are never meant to run out.
constexpr int kEndlessRounds = 9999;

W_AudioHolder Sounds(Sound firing, std::optional<Sound> reload = {}) {
    W_AudioHolder voice{.firing = {Clips(firing), 0.96f, 1.04f},
                        .empty = {Clips(Sound::EmptyClick)}};
    if (reload) voice.reload = {Clips(*reload)};
    return voice;
}

/// Out to `peak` and back, as many times as the weapon fires during one recoil.
Curve Kicks(float peak, int count) {
    std::vector<Curve::Key> keys{{0, 0}};
    for (int i = 0; i < count; ++i) {
        keys.push_back({(i + 0.2f) / count, peak});
        keys.push_back({(i + 1.0f) / count, 0});
    }
    return Curve{keys};
}

Weapon Recoiling(Weapon weapon, float degreesUp, float metresBack) {
    constexpr float kRecoilSeconds = 1.0f / 3;
    const int count = std::max(1, static_cast<int>(kRecoilSeconds / weapon.fireRate));
    weapon.recoilY = Kicks(degreesUp / 90, count);
    weapon.recoilZ = Kicks(-metresBack, count);
    return weapon;
}

struct Firearm {
    const char* name;
    int id;
    WeaponType type;
    float damage;
    float seconds;  ///< Between shots.
    int magazine;
    float range;
    float spread;
    float kickDegrees;
    Sound sound;
    held::Discharge discharge;
};

constexpr auto kHand = WeaponType::pistol;
constexpr auto kLong = WeaponType::rifle;

// People have 100 health and cars about 300. Everybody but the player scatters three to eight
// times as widely with the same `spread`, so it also decides how dangerous an enemy is.
// clang-format off
constexpr Firearm kFirearms[]{
    // Cheap and steady: five shots.
    {"Pistol",   kPistol,   kHand,  22, 0.28f,  12,  55, 20, 11, Sound::Pistol,   {0.22f}},
    // Two shots, at a rifle's range.
    {"Revolver", kRevolver, kHand,  56, 0.7f,    6,  75, 16, 28, Sound::Revolver, {0.34f, 1, true, false}},
    // A long spray for close crowds.
    {"Uzi",      kUzi,      kHand,  12, 0.08f,  32,  40, 26,  4, Sound::Uzi,      {0.24f}},
    // The quickest kill of the small guns, and empty in a second and a half.
    {"Scorp",    kScorp,    kHand,  15, 0.06f,  20,  35, 26,  5, Sound::Scorp,    {0.2f}},
    // Eight pellets: one shot across a pavement.
    {"Shotgun",  kShotgun,  kLong,  17, 0.85f,   6,  28, 22, 16, Sound::Shotgun,  {0.5f, 6, true}},
    // Stays on target through a whole magazine.
    {"Apc9",     kApc9,     kLong,  17, 0.09f,  30,  65, 20,  1, Sound::Apc9,     {0.13f}},
    // Reaches down a whole street.
    {"M16",      kM16,      kLong,  22, 0.11f,  30, 110, 30,  2, Sound::M16,      {0.3f}},
    // Four shots, and the best of the guns against cars, but it wanders.
    {"Ak47",     kAk47,     kLong,  31, 0.14f,  30,  80, 34,  4, Sound::Ak47,     {0.38f}},
};
// clang-format on

Weapon Define(const Firearm& gun) {
    constexpr int kPellets = 8;
    const bool isLong = gun.type == kLong;
    const grips::Grip& grip = isLong ? grips::kRifle : grips::kPistol;
    const bool isShotgun = gun.id == kShotgun;
    const Sound reload = isShotgun ? Sound::ReloadShotgun
                         : isLong  ? Sound::ReloadHeavy
                                   : Sound::ReloadLight;
    return Recoiling({.id = gun.id,
                      .m_h_ik = {grip.aim},
                      .modelPrefab = held::Gun(gun.name, gun.id, grip, gun.discharge),
                      .audio = Sounds(gun.sound, reload),
                      .bulletAmount = isShotgun ? kPellets : 1,
                      .spread = gun.spread,
                      .range = gun.range,
                      .fireRate = gun.seconds,
                      .magazineAmmo = gun.magazine,
                      .maxAmmo = kEndlessRounds,
                      .damage = gun.damage,
                      .randomDamage = 2,
                      .onIdleDisableOh = !isLong,
                      .weaponType = gun.type},
                     gun.kickDegrees, 0.025f + gun.kickDegrees * 0.003f);
}

Weapon Fists() {
    return {.id = kFists,
            .modelPrefab = held::Nothing("Fists"),
            .audio = Sounds(Sound::PunchThud),
            .fireRate = 0.42f,
            .magazineAmmo = 0,
            .maxAmmo = 0,
            .damage = 23,
            .randomDamage = 3,
            .infinityAmmo = true};
}

/// One shot, from across the district.
Weapon SniperRifle() {
    return Recoiling({.id = kSniper,
                      .m_h_ik = {grips::kRifle.aim},
                      .modelPrefab = held::SniperRifle(),
                      .audio = Sounds(Sound::SniperRifle, Sound::ReloadHeavy),
                      .spread = 18,
                      .range = 300,
                      .fireRate = 1.2f,
                      .magazineAmmo = 5,
                      .maxAmmo = kEndlessRounds,
                      .damage = 110,
                      .randomDamage = 5,
                      .scope = true,
                      .weaponType = WeaponType::rifle},
                     10, 0.09f);
}

/// Goes over walls. It is held by the ear, and its recoil is the throw.
Weapon Grenade() {
    return {.id = kGrenade,
            .m_h_ik = {{0.27f, 0.22f, 0.02f}},
            .modelPrefab = held::Grenade(),
            .audio = Sounds(Sound::GrenadeThrow),
            .fireRate = 0.9f,
            .magazineAmmo = 3,
            .maxAmmo = kEndlessRounds,
            .useGren = true,
            .weaponType = WeaponType::pistol,
            .recoilY = Kicks(-0.5f, 1),
            .recoilZ = Kicks(0.45f, 1)};
}

/// Flies straight, and ends any vehicle.
Weapon RocketLauncher() {
    return Recoiling({.id = kRpg,
                      .m_h_ik = {grips::kLauncher.aim},
                      .modelPrefab = held::RocketLauncher(),
                      .audio = Sounds(Sound::RocketLaunch, Sound::ReloadRocket),
                      .fireRate = 1,
                      .magazineAmmo = 1,
                      .maxAmmo = kEndlessRounds,
                      .useGren = true,
                      .weaponType = WeaponType::rocket},
                     9, 0.08f);
}

/// Whoever burns stops fighting. The flames do the harm, so its shots reach nothing.
Weapon FlameThrower() {
    return Recoiling({.id = kFlame,
                      .m_h_ik = {grips::kHeavy.aim},
                      .modelPrefab = held::FlameThrower(),
                      .audio = Sounds(Sound::FlameThrower, Sound::ReloadHeavy),
                      .bulletAmount = 0,
                      .range = 12,
                      .fireRate = 0.09f,
                      .magazineAmmo = 100,
                      .maxAmmo = kEndlessRounds,
                      .weaponType = WeaponType::flame},
                     0.5f, 0.008f);
}

/// Slow to start, then twice the fire of anything else.
Weapon Minigun() {
    return Recoiling({.id = kMinigun,
                      .m_h_ik = {grips::kHeavy.aim},
                      .modelPrefab = held::Minigun(),
                      .audio = Sounds(Sound::MinigunShot, Sound::ReloadHeavy),
                      .spread = 34,
                      .range = 80,
                      .fireRate = 0.045f,
                      .magazineAmmo = 200,
                      .maxAmmo = kEndlessRounds,
                      .damage = 22,
                      .randomDamage = 2,
                      .weaponType = WeaponType::minigun},
                     1, 0.025f);
}

/// Never misses and never runs out.
Weapon EyeLaser() {
    return {.id = kLaser,
            .modelPrefab = held::Nothing("Eye laser"),
            .audio = Sounds(Sound::EyeLaser),
            .range = 90,
            .fireRate = 0.06f,
            .magazineAmmo = 1,
            .maxAmmo = 0,
            .damage = 12,
            .infinityAmmo = true,
            .weaponType = WeaponType::eye};
}

std::vector<WeaponPtr> DefineAll() {
    std::vector<WeaponPtr> all;
    const auto add = [&all](Weapon weapon) {
        all.push_back(std::make_shared<const Weapon>(std::move(weapon)));
    };
    add(Fists());
    for (const Firearm& gun : kFirearms) add(Define(gun));
    for (const auto define :
         {SniperRifle, Grenade, RocketLauncher, FlameThrower, Minigun, EyeLaser})
        add(define());
    return all;
}

const std::vector<WeaponPtr>& AllWeapons() {
    static const std::vector<WeaponPtr> all = DefineAll();
    return all;
}

}  // namespace

std::shared_ptr<const ResourcesManager> Catalogue() {
    static const auto catalogue = std::make_shared<const ResourcesManager>(
        ResourcesManager{.all_weapons = AllWeapons(), .all_items = pickups::Loot(AllWeapons())});
    return catalogue;
}

std::shared_ptr<const ResourcesManager> WeakenedCatalogue(float share) {
    ResourcesManager weakened = *Catalogue();
    for (WeaponPtr& weapon : weakened.all_weapons) {
        Weapon copy = *weapon;
        copy.damage *= share;
        copy.randomDamage *= share;
        weapon = std::make_shared<const Weapon>(std::move(copy));
    }
    return std::make_shared<const ResourcesManager>(std::move(weakened));
}

WeaponPtr WeaponById(int id) {
    const auto found = std::ranges::find(AllWeapons(), id, &Weapon::id);
    return found == AllWeapons().end() ? nullptr : *found;
}

Object& AddWeaponDisplay(Object& parent, int id) {
    Object& display = parent.AddChild("Weapon");
    if (const MeshPtr& mesh = ShapeOfWeapon(id).whole)
        display.AddChild("Model", -mesh->bounds.Centre()).Add<MeshRenderer>(mesh, GearMaterial());
    return display;
}

}  // namespace content
