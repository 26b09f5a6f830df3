/*
 * Turns the player's touch into an effect, and removes the pickup if the effect was used.
 * OnTriggerEnter filters the touch, Apply does the work and reports whether the pickup is spent,
 * and only then are the sound, the stored mark and the removal reached. One-time pickups are
 * marked by sibling index, and OnStart removes those already marked.
 */
#include "game/pickups/Item.h"

#include "character/body/StatesManager.h"
#include "game/audio/AudioManager.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/physics/Collider.h"
#include "population/police/PoliceManager.h"

namespace Corvane {
namespace {

constexpr float kDroppedLifeSeconds = 60;
constexpr float kRefusalSeconds = 4;

}  // namespace

void Item::NeedDestroy() {
    // Pickups placed in the scene have destroy unset and survive this, as do dropped items of
    // other kinds.
    if (destroy && (item == Items::ammo || item == Items::money)) Remove();
}

void Item::ResetItems() const {
    // The marks go by index, so 0 to siblingCount - 1 covers the whole parent. Without a parent
    // the count is 0 and nothing is reset.
    for (int i = 0; i < siblingCount; ++i) save::ItemTaken(i).Reset();
}

void Item::OnCreate() {
    siblingIndex = Owner().SiblingIndex();
    siblingCount = Owner().Parent() ? Owner().Parent()->ChildCount() : 0;
}

void Item::OnStart() {
    if (onlyOneTake && save::ItemTaken(siblingIndex).Get()) Remove();
}

void Item::OnFrame() {
    if (!destroy) return;
    // The test comes before the addition, so removal falls on the frame after the count passes 60.
    if (t > kDroppedLifeSeconds) Remove();
    t += Clock::Delta();
}

void Item::OnTriggerEnter(Collider& other) {
    // The player's own sensors are not his body.
    if (gone || other.IsTrigger() || !other.Owner().Root().HasTag(tags::kPlayer)) return;
    if (!Apply()) return;
    if (onlyOneTake) save::ItemTaken(siblingIndex).Set(true);
    AudioManager::inst->InstSource(clip, Owner().Position());
    Remove();
}

bool Item::Apply() {
    PlayerManager& profile = *PlayerManager::inst;
    StatesManager& hero = *profile.player;
    switch (item) {
        case Items::ammo: profile.TakeWeapon(weapon); return true;
        case Items::armor:
            // A hero with full armour leaves the pickup lying, to be taken later. Health and stars
            // refuse in the same way.
            if (hero.curArmor >= hero.maxArmor) return false;
            hero.TakeArmor(valueEffect);
            return true;
        case Items::health:
            if (hero.curHealth >= hero.maxHealth) return false;
            hero.TakeHeal(valueEffect);
            return true;
        case Items::star:
            if (!PoliceManager::IsWanted()) return false;
            PoliceManager::inst->MinusStar(1, true);
            return true;
        case Items::money: profile.TakeMoney(valueEffect); return true;
        // Returns false even after a successful save, so the save point is never removed or marked
        // as taken.
        case Items::save: UseSavePoint(); return false;
    }
    return false;
}

void Item::UseSavePoint() const {
    PlayerManager& profile = *PlayerManager::inst;
    if (PoliceManager::IsWanted()) {
        profile.TextMessage(kRefusalSeconds, "Lose your police tail to save", false);
        return;
    }
    profile.saveID = valueEffect;
    profile.Save(true);
    // The number must be an index into respawnPoints, as at throws on any other.
    profile.BlackScreenTransform(profile.respawnPoints.at(valueEffect));
}

void Item::Remove() {
    // The object lasts to the end of the frame, and more of the player may touch it by then.
    gone = true;
    Owner().Destroy();
}

}  // namespace Corvane
