/*
 * Pictures weapons, the rope, the jetpacks and the pooled effects in use on a street. The hero is
 * driven through the input feed with the keys and the mouse a player would use, and the studio
 * runs the game between inputs until the moment worth a picture. Keys stay down until they are
 * released here, so each KeyDown needs its KeyUp before the next scene. The waits are tuned to the
 * length of the actions they show.
 */
#include "character/control/CameraHandler.h"
#include "character/weapons/Impacts.h"
#include "content/art/people/Looks.h"
#include "content/effects/Effects.h"
#include "content/gear/Jetpacks.h"
#include "content/templates/Person.h"
#include "game/hub/GameManager.h"
#include "game/profile/SaveKeys.h"
#include "lab/CitySet.h"
#include "platform/input/InputFeed.h"

namespace lab {
namespace {

using namespace content;
using namespace Corvane;

constexpr IVec2 kSize{960, 540};
constexpr Place kStreet = places::OnRoad(-150, 2, 90);

/// As the player sees it, and from a place in the hero's own frame.
void ShootBothWays(Studio& studio, const StatesManager& hero, std::string_view name, Vec3 eye) {
    const Object& body = hero.Owner();
    // Only the turn about the vertical is kept, so a hero who leans or pitches, as on the rope,
    // does not tip the camera's place into the ground or the sky.
    const Quat heading = YawOnly(body.Rotation());
    studio.ShootFrom(fmt::format("{}-close", name), body.Position() + heading * eye,
                     body.Position() + heading * Vec3{0, 1.25f, 0.35f}, 40);
    studio.Shoot(name);
}

// Yaw 270 faces the target along -x, towards the hero, who looks along +x from kStreet. Init is
// called by hand, before the caller runs a frame.
Object& StandTarget(Vec3 position) {
    const Recipe thug{"Thug", [](Object& root) { AddPerson(root, looks::GangMembers().front()); }};
    Object& person = Object::Spawn(thug, position, Euler(0, 270, 0));
    person.Get<StatesManager>()->Init();
    return person;
}

// One full round for a weapon: equip, aim, fire, picture, then rest. It ends with both buttons up
// and the target gone, because the next weapon starts on the same spot with the same hero.
void ShootWeaponInUse(Studio& studio, StatesManager& hero, const Weapon& weapon) {
    const bool isFists = weapon.id == weapon_id::kFists;
    // Rests on the order of the WeaponType values: flame and those after it count as streams.
    const bool isStream = weapon.weaponType >= WeaponType::flame;
    // The target stands at arm's length for fists, 22 metres off for thrown or scoped weapons, and
    // 8 for the rest.
    const float metres = isFists ? 1.1f : weapon.useGren || weapon.scope ? 22 : 8;
    PlaceHero(studio, kStreet);
    Object& target = StandTarget(kStreet.position + Vec3{metres, 0, isFists ? -0.3f : 0});
    hero.EquipRuntimeWeapon(weapon.id);
    hero.curWeapon->curAmmo = weapon.magazineAmmo;
    studio.RunSeconds(0.5f);

    InputFeed::KeyDown(Key::MouseRight);
    // The grenade is aimed 5 metres above the target's feet to allow for its arc; the others aim
    // at 1.2. Fists look straight down the street instead, as the target stands a little to one
    // side.
    const float height = weapon.id == weapon_id::kGrenade ? 5 : 1.2f;
    AimAt(studio, isFists ? kStreet.position + kRight * 30.0f : target.Position() + kUp * height);
    studio.RunSeconds(0.5f);
    const std::string name = fmt::format("weapon-{:02}", weapon.id);
    // Taken before the trigger is pulled, while the weapon is still in hand.
    if (weapon.useGren) ShootBothWays(studio, hero, name + "-aimed", {3, 1.6f, 1.6f});

    // The button stays down until lastFired leaves 0, which marks the first shot. The delay of the
    // next step is counted from there, however long the weapon takes to get ready.
    InputFeed::KeyDown(Key::MouseLeft);
    while (hero.curWeapon->lastFired == 0) studio.RunFrames();
    // Streams get 0.7 seconds to build up, and punches and throws 0.17 to reach their full swing.
    // The others wait no longer, so that the picture falls right at the shot.
    studio.RunSeconds(isStream ? 0.7f : isFists || weapon.useGren ? 0.17f : 0);
    ShootBothWays(studio, hero, name, {3, 1.6f, 1.6f});
    InputFeed::KeyUp(Key::MouseLeft);
    InputFeed::KeyUp(Key::MouseRight);
    if (weapon.useGren || weapon.weaponType == WeaponType::flame) {
        studio.RunSeconds(weapon.id == weapon_id::kGrenade ? 1.05f : 0.5f);
        studio.Shoot(name + "-effect");
        studio.RunSeconds(0.8f);
        studio.Shoot(name + "-aftermath");
    }
    // Gives the action and its effects time to end before the target goes and the next weapon
    // starts.
    studio.RunSeconds(2);
    target.DestroyNow();
}

void ShootWeapons(Studio& studio) {
    // No traffic comes to stop in front of the hero, who stands in the road.
    save::kTrafficVehicles.Set(0);
    StatesManager& hero = EnterCity(studio);
    hero.godMod = true;
    // Those that set the street on fire come last, so that no wreck burns in the others' pictures.
    std::vector<WeaponPtr> weapons = hero.r_manager->all_weapons;
    // Weapons that are neither thrown nor flame move to the front, and both groups keep their own
    // order. The sort works on a copy, so the hero's list is left as it was.
    std::ranges::stable_partition(weapons, [](const WeaponPtr& weapon) {
        return !weapon->useGren && weapon->weaponType != WeaponType::flame;
    });
    for (const WeaponPtr& weapon : weapons) ShootWeaponInUse(studio, hero, *weapon);
}

void ShootRope(Studio& studio) {
    StatesManager& hero = EnterCity(studio);
    const auto runUntil = [&](CharState state) {
        // Gives up after 600 frames, so a state that is never reached yields a picture of the
        // wrong moment instead of a run without end. It runs no frame if the hero is already in
        // that state.
        for (int frame = 0; frame < 600 && hero.curState != state; ++frame) studio.RunFrames();
    };
    PlaceHero(studio, places::OnRoad(-125, 2, 90));
    AimAt(studio, places::kHotelWall.position + Vec3{2, 24, 0});
    Press(studio, Key::Q);
    studio.RunSeconds(0.3f);
    ShootBothWays(studio, hero, "rope-throw", {-4, 1.6f, 1});
    runUntil(CharState::flying);
    studio.RunSeconds(0.9f);
    ShootBothWays(studio, hero, "rope-flight", {-4, 1.6f, 1});
    runUntil(CharState::climb);
    // W stays down through the climb and over the ledge, as the wait for climbUp depends on the
    // hero moving up; it is released only after the last picture.
    InputFeed::KeyDown(Key::W);
    studio.RunSeconds(0.7f);
    ShootBothWays(studio, hero, "rope-climb", {3, 2, -2.5f});
    runUntil(CharState::climbUp);
    studio.RunSeconds(0.4f);
    ShootBothWays(studio, hero, "rope-ledge", {3.5f, 3, -2});
    InputFeed::KeyUp(Key::W);
}

void ShootJetpacks(Studio& studio) {
    StatesManager& hero = EnterCity(studio);
    for (int id = 0; id < kJetpackCount; ++id) {
        PlaceHero(studio, kStreet);
        const std::string name = fmt::format("jetpack-{}", id + 1);
        Object::Spawn(JetpackPickup(id), kStreet.position + Vec3{0.8f, 0, -0.9f});
        studio.RunSeconds(1.2f);
        studio.Shoot(name + "-standing");
        // The first F comes beside the pickup, the second after the flight. The three seconds that
        // follow let the hero come down before being placed for the next jetpack.
        Press(studio, Key::F);
        studio.RunSeconds(0.2f);
        for (const Key key : {Key::Space, Key::W}) InputFeed::KeyDown(key);
        studio.RunSeconds(2);
        ShootBothWays(studio, hero, name, {3, 1.8f, 2});
        for (const Key key : {Key::Space, Key::W}) InputFeed::KeyUp(key);
        Press(studio, Key::F);
        studio.RunSeconds(3);
    }
}

/// Every pooled effect in a row across the street, early and late in its life.
void ShootEffects(Studio& studio) {
    EnterCity(studio);
    const Vec3 middle = kStreet.position + kRight * 12.0f;
    const auto shoot = [&](std::string_view name, float metres) {
        studio.ShootFrom(name, middle + Vec3{-metres, 2, 0}, middle + kUp * 1.8f);
    };
    // An empty object that carries the fire and the smoke, so that destroying it ends both before
    // the explosion is shown.
    Object& wreck = Object::Create("Wreck");
    AddFire(wreck, middle + Vec3{0, 0.3f, 4.5f});
    AddSmoke(wreck, middle + Vec3{0, 0.3f, -4.5f}, kWhite.Shaded(0.8f));
    studio.RunSeconds(2);
    // Steps down by 1.5 for each tag: 3, 1.5, 0, -1.5 and -3. The five effects thus stand evenly
    // between the fire at 4.5 and the smoke at -4.5.
    float across = 3;
    for (const char* tag : {"Light", "Blood", "News", "Hit", "Box"}) {
        impacts::PlayEffect(tag, middle + Vec3{0, 1, across}, Euler(0, 270, 0));
        across -= 1.5f;
    }
    studio.RunSeconds(0.15f);
    shoot("effects-early", 6);
    studio.RunSeconds(0.5f);
    shoot("effects-late", 6);
    wreck.DestroyNow();
    studio.RunSeconds(2);

    impacts::PlayEffect("BigExpl", middle + kUp);
    for (int moment = 1; moment <= 4; ++moment) {
        // The waits grow as the blast slows: 0.1, 0.2, 0.3 and 0.4 seconds, which puts the
        // pictures about 0.1, 0.3, 0.6 and 1 second after the start.
        studio.RunSeconds(0.1f * moment);
        shoot(fmt::format("explosion-{}", moment), 16);
    }
}

const Subject kEffects{"combat-effects", ShootEffects, kSize};
const Subject kWeapons{"combat-weapons", ShootWeapons, kSize};
const Subject kRope{"combat-rope", ShootRope, kSize};
const Subject kJetpacks{"combat-jetpacks", ShootJetpacks, kSize};

}  // namespace
}  // namespace lab
