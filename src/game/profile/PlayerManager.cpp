/*
 * Init reads looks and flags, then condition and weapons from the profile or the mission snapshot,
 * and with start also places the player and his belongings. Store writes condition and weapons
 * back to whichever slot Save or MissionSave names. Money stands outside the slots under a single
 * key, which TakeMoney and TakeMoneyInShop write at once, so loading a snapshot does not bring
 * back an older sum.
 */
#include "game/profile/PlayerManager.h"

// Loading and saving, money, and what the player owns in the world.

#include "character/body/StatesManager.h"
#include "character/hud/AnimationWeapon.h"
#include "character/jetpack/JetPackPlayer.h"
#include "character/special/LaserColor.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/MapObject.h"
#include "game/map/Minimap.h"
#include "game/pickups/DailyGifts.h"
#include "game/pickups/Item.h"
#include "game/profile/SaveKeys.h"
#include "game/profile/Skins.h"
#include "missions/cash/ATM.h"
#include "missions/repeat/RepeatMissionManager.h"
#include "missions/starts/QueueMissions.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "population/gangs/BandManager.h"
#include "population/spawning/DestroyGameObject.h"
#include "services/shop/GunShop.h"

namespace Corvane {
namespace {

constexpr float kMoneyVolume = 0.8f;
constexpr float kSavedMessageSeconds = 2;

}  // namespace

void PlayerManager::Init(bool start, bool mission) {
    // Only the first Init comes in here. OnDestroy empties inst again, which lets a later manager
    // take the place.
    if (!inst) {
        if (const auto selector = FindByType<AnimationWeapon>(Inactive::Include))
            selector->WeaponType();
        inst = this;
    }
    const save::Slot from = mission ? save::Slot::Snapshot : save::Slot::Profile;
    LoadLooksAndFlags();
    LoadCondition(from);
    // Stopped before the label is set, so that no count still under way moves it afterwards.
    moneyCounter.Stop();
    uiMoney = money = save::kMoney.Get();
    moneyText->SetText(std::to_string(money));
    if (RepeatMissionManager::inst) RepeatMissionManager::inst->missionOn = false;
    if (const auto gangs = BandManager::Instance()) gangs->Enable();

    saveID = 0;
    if (start) {
        MinimapIcons();
        GameManager::instance->TeleportPlayer(saveID);
    }
    LoadWeapons(from);
    ImageForCrouch(true);
    UITick();
    // The retry of a mission ends here, with the car, tank and jetpack left as they are.
    if (!start) return;

    PlaceBelongings();
    if (!save::kFirstPlay.Get()) {
        // Stored before the intro starts, so an intro that is broken off does not come back.
        // ResetForNewGame clears the flag.
        save::kFirstPlay.Set(true);
        if (cinematic) Start(FirstPlayCinema());
    }
}

void PlayerManager::Save(bool massage) {
    Store(save::Slot::Profile);
    save::kMoney.Set(money);
    if (massage) TextMessage(kSavedMessageSeconds, "保存进度", false);
}

void PlayerManager::MissionSave() {
    // The money is left out, unlike in Save. Init reads this slot when its mission argument is
    // set.
    Store(save::Slot::Snapshot);
}

void PlayerManager::TakeMoney(int value) {
    money = save::CappedSum(money, value);
    AudioManager::inst->ActionSound(clipMoney, kMoneyVolume);
    save::kMoney.Set(money);
    // The search includes inactive objects, and is repeated on each payment until a shop turns up.
    if (!shop) shop = FindByType<GunShop>(Inactive::Include);
    if (shop) shop->ShowMoney(money);
    // A count already under way is not started a second time.
    if (!moneyCounter.IsRunning()) moneyCounter = Start(TakeMoneyIE());
}

void PlayerManager::TakeMoneyInShop(int value) {
    moneyCounter.Stop();
    money = save::CappedSum(money, value);
    // Set straight to the new sum, which leaves the HUD nothing to count.
    uiMoney = money;
    moneyText->SetText(std::to_string(money));
    save::kMoney.Set(money);
}

void PlayerManager::TakeCar(const Object& place) {
    Replace(ownCars, ourCar, place);
}

void PlayerManager::TakeTank() {
    // Owning the tank is not enough: without a recipe nothing is placed. Where both hold, tankPos
    // must be set, as it is dereferenced below.
    if (!save::kTank.Get() || !tankPref) return;
    const Ref<Object> tank = Replace(ownTanks, tankPref, *tankPos);
    if (const auto minimap = Minimap::Inst()) minimap->AddObject(tank, icon::kTank);
}

void PlayerManager::TakeJetpack() {
    const int id = save::kJetpack.Get();
    // Ids index the list from 0, so with two jetpacks 0 and 1 pass, and -1 or 2 places nothing.
    if (id < 0 || id >= std::ssize(jetpacks)) return;
    // While he flies, the pack on his back is changed, and none is put down in the world.
    if (player->curState == CharState::jetpack) {
        JetPackPlayer& worn = *player->jetpack;
        if (worn.currentPack) Hide(worn.currentPack->jetpack);
        worn.TakeJetPack(id);
        return;
    }
    if (!jetpacks[id]) return;

    // The pose is taken before the old pack is destroyed, so the new one stands where that one
    // was. The first pack goes to jetPos.
    const Pose place = (curJet ? curJet : jetPos)->WorldPose();
    Object& pack = Object::Spawn(jetpacks[id], place.position, place.rotation);
    // Boarding tells the two models apart by this name.
    pack.SetName(fmt::format("Jet_{}", id + 1));
    if (curJet) curJet->Destroy();
    curJet = pack;
}

void PlayerManager::ChangeMaterial(const MaterialPtr& mat) {
    Dress(smr, skines, mat);
}

void PlayerManager::DestroingObjects(bool /*all*/) {
    for (const Ref<DestroyGameObject>& despawner : FindAllByType<DestroyGameObject>()) {
        // Only live objects go back to their pool.
        if (despawner->IsLive()) despawner->Pooling();
    }
    for (const Ref<Item>& pickup : FindAllByType<Item>()) pickup->NeedDestroy();
}

void PlayerManager::MinimapIcons() {
    if (const auto minimap = Minimap::Inst()) minimap->RemoveAll();
    // Nothing else would bring back the markers that have stayed on all along.
    for (const Ref<MapObject>& marker : FindAllByType<MapObject>()) {
        if (marker->IsLive()) marker->Register();
    }
    // Init with start comes through here, so each new start also decides whether to offer the
    // daily gift.
    if (const auto gifts = FindByType<DailyGifts>(Inactive::Include)) gifts->Init();
}

void PlayerManager::InitCashMachines() {
    for (const Ref<ATM>& machine : FindAllByType<ATM>(Inactive::Include)) machine->Init();
}

void PlayerManager::OnDestroy() {
    // Another manager may hold inst by now, and the end of this one must not clear it.
    if (inst == this) inst = nullptr;
}

void PlayerManager::LoadLooksAndFlags() {
    ChangeMaterial(WornSkin(skines));
    if (laser) laser->InitColor(save::kCloth.Get());
    noAD = save::kNoAds.Get();
    player->godMod = save::kGodMode.Get();
}

void PlayerManager::LoadCondition(save::Slot from) {
    player->maxHealth = save::HealthMax(from).Get();
    player->curHealth = save::Health(from).Get();
    player->curArmor = save::Armor(from).Get();
    // Stamina is stored as the upper end of the slider, not as its present fill. Store writes the
    // same figure back.
    sprintUI.sliderSp->SetMax(save::Stamina(from).Get());
}

void PlayerManager::Store(save::Slot to) {
    save::HealthMax(to).Set(player->maxHealth);
    save::Health(to).Set(player->curHealth);
    save::Armor(to).Set(player->curArmor);
    save::Stamina(to).Set(sprintUI.sliderSp->Max());
    // Has to run before the loop, which stores the counts it finds in the slots.
    UpdateAmmo();
    for (const UIWeapon& slot : weapons) {
        save::WeaponOwned(slot.ID, to).Set(slot.have);
        save::Ammo(slot.ID, to).Set(slot.ammo);
    }
}

void PlayerManager::PlaceBelongings() {
    if (respOurCar) TakeCar(*respOurCar);
    // Init has cleared the minimap in MinimapIcons before this point, so icons added from here on,
    // such as the tank's, remain.
    InitCashMachines();
    if (const Ref<QueueMissions> queue = QueueMissions::Instance()) queue->Init();
    if (GameManager::instance) GameManager::instance->OnMissions(RepeatMissions::None, -1);
    if (const Ref<QueueMissions> queue = QueueMissions::Instance()) queue->ColorCurMis(false);
    TakeTank();
    TakeJetpack();
}

// A copy that the player sits in would take him with it, so it stays until the next time.
Ref<Object> PlayerManager::Replace(std::vector<Ref<Object>>& copies, const Recipe& recipe,
                                   const Object& place) {
    // An empty recipe also leaves the earlier copies standing.
    if (!recipe) return {};
    // With two old cars and the player in the second, the first is destroyed, the second stays and
    // the new one joins it. The next call made on foot clears both. Empty entries drop out too.
    std::erase_if(copies, [this](const Ref<Object>& copy) {
        if (copy && player->Owner().IsWithin(*copy)) return false;
        if (copy) copy->Destroy();
        return true;
    });
    return copies.emplace_back(Object::Spawn(recipe, place.Position(), place.Rotation()));
}

}  // namespace Corvane
