#include "content/city/props/PlacedPickups.h"

#include "content/city/Places.h"
#include "content/gear/Jetpacks.h"
#include "content/templates/Pickups.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"

namespace content {
namespace {

using namespace Corvane::weapon_id;
using enum pickups::Life;

constexpr int kHealthPoints = 50;
constexpr int kArmourPoints = 50;
constexpr int kStashMoney = 100;
/// The vests where a mission is fought.
constexpr int kDepotArmourPoints = 100;
/// What lies at each of `places::kAmmoPickups`. The best is in the army's depot.
constexpr int kWeapons[]{kPistol,  kShotgun, kPistol, kRevolver, kPistol,
                         kGrenade, kAk47,    kUzi,    kPistol,   kPistol};
static_assert(std::size(kWeapons) == std::size(places::kAmmoPickups));

/// One magazine of each rarer weapon waits for a climber, on the roofs from the lowest up.
constexpr int kRoofWeapons[]{kScorp, kApc9, kM16, kFlame, kSniper, kRpg, kMinigun, kLaser};
static_assert(std::size(kRoofWeapons) + kJetpackCount <= std::size(places::kTowerRoofs));

Object& Put(Object& parent, const Recipe& recipe, const Place& place) {
    Object& object = parent.AddChild(recipe);
    object.SetWorldPose(place.ToPose());
    return object;
}

void PutAll(Object& parent, const Recipe& recipe, std::span<const Place> spots) {
    for (const Place& place : spots) Put(parent, recipe, place);
}

}  // namespace

void PlacePickups(Scene& scene) {
    Object& renewed = scene.Add("Pickups");
    // Saved games know these by their order, so new ones go at the end.
    Object& unique = scene.Add("One-time pickups");

    Put(renewed, pickups::Ammo(kPistol, Placed), places::kFirstPistol);
    PutAll(renewed, pickups::Health(kHealthPoints, Placed), places::kHealthPickups);
    PutAll(renewed, pickups::Armour(kArmourPoints, Placed), places::kArmourPickups);
    PutAll(renewed, pickups::Star(Placed), places::kStarPickups);
    PutAll(unique, pickups::Money(kStashMoney, Unique), places::kMoneyPickups);
    for (size_t i = 0; i < std::size(kWeapons); ++i) {
        // Only the pistol comes free for ever: the other guns are the shop's to sell.
        const bool common = kWeapons[i] == kPistol;
        Put(common ? renewed : unique, pickups::Ammo(kWeapons[i], common ? Placed : Unique),
            places::kAmmoPickups[i]);
    }
    for (size_t i = 0; i < std::size(kRoofWeapons); ++i) {
        Put(unique, pickups::Ammo(kRoofWeapons[i], Unique), places::kTowerRoofs[i]);
    }
    Put(renewed, pickups::Armour(kDepotArmourPoints, Placed), places::kSnipersArmour);
    // Only a bought jetpack waits at home; these two have to be fetched from the highest roofs.
    for (int id = 0; id < kJetpackCount; ++id) {
        scene.Add(JetpackPickup(id))
            .SetWorldPose(std::rbegin(places::kTowerRoofs)[1 - id].ToPose());
    }
}

void PlaceSavePoints(Scene& scene, Corvane::GameManager& hub, Corvane::PlayerManager& profile) {
    Object& root = scene.Add("Save points");
    int number = 0;
    for (const places::SavePoint& point : places::kSavePoints) {
        hub.saves.emplace_back(Put(root, pickups::SavePoint(number), point.marker));
        hub.savePoints.emplace_back(root.AddChild(
            fmt::format("Respawn {}", number++), point.respawn.position, point.respawn.Rotation()));
    }
    profile.respawnPoints = hub.savePoints;
}

}  // namespace content
