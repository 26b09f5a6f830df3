/*
 * Sells the player a partner and keeps him available between rides and missions. `purchased`
 * separates a partner on offer, who stands fixed at his spot, from a hired one, who is shown,
 * hidden or warped to the player. A death clears it and starts a timer in OnFrame, which ends in a
 * new offer. The level is kept in the save and decides the weapon of each new partner.
 */
#include "population/partner/PartnerManager.h"

#include <array>

#include "character/body/StatesManager.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "population/brain/AIManager.h"

namespace Corvane {
namespace {

// Indexed by level, so it needs `kTopLevel` + 1 entries.
constexpr std::array kWeapons{weapon_id::kPistol, weapon_id::kScorp, weapon_id::kAk47};
constexpr float kReplacementSeconds = 30;
constexpr float kRefusalSeconds = 3;

std::string PriceTag(int price) {
    return fmt::format("{} $", price);
}

}  // namespace

int PartnerManager::WeaponAt(int level) {
    return kWeapons.at(level);
}

void PartnerManager::Init() {
    // Without a recipe `inst` stays empty, which tells callers that there is no partner here.
    if (!aiPrefab) return;
    // The level must be loaded before the price is shown and the partner armed, since both depend
    // on it.
    partnerLevel = save::kPartnerLevel.Get();
    costPartnerText->SetText(PriceTag(costPartner));
    ShowLevelPrice();
    CreatePartner();
    inst = this;
}

void PartnerManager::OpenPanel() {
    AudioManager::inst->Click();
    Show(cam);
    Show(buyPanel);
    ShowLevelPrice();
}

void PartnerManager::ClosePanel() {
    HidePanel();
    AudioManager::inst->Click();
}

void PartnerManager::BuyPartner() {
    if (!Charge(costPartner)) return;
    // Undoes the hold that CreatePartner put on him, so that he can move off.
    partner->rigid->SetKinematic(false);
    purchased = true;
    Brain().ChangeAIState(AIStates::follow);
    Hide(buyArea);
    HidePanel();
}

void PartnerManager::LevelUp() {
    // The level is checked first, so at the top neither a price is looked up nor money taken. From
    // level 0 he pays `costUps[0]`, and level 1 is saved and brings the second weapon.
    if (partnerLevel >= kTopLevel || !Charge(costUps.at(partnerLevel))) return;
    save::kPartnerLevel.Set(++partnerLevel);
    partner->EquipRuntimeWeapon(WeaponAt(partnerLevel));
    AudioManager::inst->Click();
    ShowLevelPrice();
}

// Only a hired partner who still exists is brought back. Otherwise a living one is replaced by a
// fresh one, and the offer starts over with `purchased` cleared.
void PartnerManager::AddPartner() {
    if (purchased && partner) {
        BringBack();
        return;
    }
    // A dead one is left to his despawner.
    if (partner && !partner->states.isDead) partner->Owner().DestroyNow();
    HidePanel();
    OfferNewPartner();
}

void PartnerManager::WarpPartner() {
    if (!purchased) {
        HideOffer();
    } else if (partner) {
        WarpToPlayer();
    }
}

void PartnerManager::RemovePartner(bool fromScene) {
    if (!purchased) {
        HideOffer();
        return;
    }
    if (!partner) return;
    // This must come before `partner` is emptied, since MarkOnMap does nothing without him.
    MarkOnMap(false);
    if (fromScene) {
        std::exchange(partner, nullptr)->Owner().Destroy();
    } else {
        Hide(partner->Owner());
    }
}

void PartnerManager::HidePartner(bool hide) {
    if (!purchased || !partner) return;
    if (hide) {
        Hide(partner->Owner());
        MarkOnMap(false);
    } else {
        BringBack();
    }
}

void PartnerManager::JoinRide(Object& car) {
    if (!IsOnDuty()) return;
    Brain().outShooting = false;
    Brain().FastInCar(car);
}

void PartnerManager::EndRide() {
    if (IsOnDuty()) Brain().outShooting = true;
}

void PartnerManager::FastOut() {
    if (IsOnDuty()) Brain().FastOut();
}

// Leaves `partner` pointing at the dead man, whom the next CreatePartner replaces. `dead` starts
// the wait in OnFrame.
void PartnerManager::Death() {
    purchased = false;
    dead = true;
    Hide(buyArea);
    HidePanel();
    MarkOnMap(false);
}

void PartnerManager::OnFrame() {
    if (!dead) return;
    t += Clock::Delta();
    // OfferNewPartner clears `dead` and the timer, so this happens once for each death.
    if (t >= kReplacementSeconds) OfferNewPartner();
}

void PartnerManager::CreatePartner() {
    partner = Object::Spawn(aiPrefab, spawn->Position(), spawn->Rotation()).Get<StatesManager>();
    Brain().InitPartner(nullptr);
    // Nobody can push him off his spot.
    partner->rigid->SetKinematic(true);
    MarkOnMap(true);
    // A level outside 0 to 2 has no weapon in the table. He is still created and marked, but gets
    // none from here.
    if (partnerLevel < 0 || partnerLevel > kTopLevel) {
        Log::Info("Don't have this level");
        return;
    }
    partner->EquipRuntimeWeapon(WeaponAt(partnerLevel));
}

void PartnerManager::OfferNewPartner() {
    purchased = dead = false;
    t = 0;
    CreatePartner();
    Show(buyArea);
}

void PartnerManager::HideOffer() {
    MarkOnMap(false);
    // He is only hidden; AddPartner later destroys him and puts a new one at the spot.
    if (partner) Hide(partner->Owner());
    Hide(buyArea);
}

/// The preview camera goes with the panel, since nothing else shows what it films.
void PartnerManager::HidePanel() {
    Hide(cam);
    Hide(buyPanel);
}

void PartnerManager::ShowLevelPrice() {
    const bool canRise = partnerLevel < kTopLevel;
    levelBtn->SetInteractable(canRise);
    // Needs a price for every level below the top, so `costUps` must hold at least two. At the top
    // the list is not read.
    costLevelUpText->SetText(canRise ? PriceTag(costUps.at(partnerLevel)) : "Maximum");
}

/// False, with a message, if the player cannot pay.
bool PartnerManager::Charge(int price) {
    PlayerManager& profile = *PlayerManager::inst;
    // Having exactly the price is enough.
    if (profile.money < price) {
        profile.TextMessage(kRefusalSeconds, "No money", true);
        return false;
    }
    // The amount is signed: a price of 500 is passed as -500.
    profile.TakeMoney(-price);
    return true;
}

// Needs a partner who exists, which both callers check. He is shown before he is warped and armed
// again with the weapon he already holds, so his level plays no part here.
void PartnerManager::BringBack() {
    Show(partner->Owner());
    WarpToPlayer();
    partner->EquipRuntimeWeapon(partner->curWeapon->w_actual->id);
    Brain().InitDelegate();
    MarkOnMap(true);
}

void PartnerManager::WarpToPlayer() {
    const Object& player = *GameManager::instance->player;
    // Moves him through his agent, to one unit on the player's right, so that the two do not stand
    // in one place.
    Brain().navAgent->Warp(player.Position() + player.Right());
}

void PartnerManager::MarkOnMap(bool marked) {
    const Ref<Minimap> minimap = Minimap::Inst();
    if (!minimap || !partner) return;
    if (marked) {
        minimap->AddObject(partner->Owner(), icon::kPartner);
    } else {
        minimap->RemoveObject(partner->Owner());
    }
}

bool PartnerManager::IsOnDuty() const {
    // The order matters: `partner` is tested before anything is read from him.
    return purchased && partner && !partner->states.isDead && partner->Owner().IsActive();
}

// Callers must make sure that `partner` is set, as it is followed without a check.
AIManager& PartnerManager::Brain() const {
    return *partner->Owner().Get<AIManager>();
}

}  // namespace Corvane
