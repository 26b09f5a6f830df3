/*
 * Carries out the shop's questions and purchases on the running game. Nearly everything goes
 * through Profile and Hero, which dereference the PlayerManager instance and its player without a
 * check, so both must exist before the shop is used. Purchases that change the map, the jetpack
 * and the tank, end in RefreshMap.
 */
#include "services/shop/GunShop.h"

#include "character/body/StatesManager.h"
#include "character/special/LaserColor.h"
#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "game/hub/GameManager.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/ui/Slider.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/shop/ItemTable.h"

namespace Corvane {
namespace {

/// More than any maximum: fills the bar.
constexpr int kFill = 999;
constexpr float kMoneyVolume = 1;

PlayerManager& Profile() {
    return *PlayerManager::inst;
}

StatesManager& Hero() {
    return *PlayerManager::inst->player;
}

}  // namespace

void GunShop::TakeMoney(int value) {
    AudioManager::inst->ActionSound(Profile().clipMoney, kMoneyVolume);
    Profile().TakeMoneyInShop(value);
    StartCounter();
}

void GunShop::Click() {
    AudioManager::inst->Click();
}

void GunShop::CurrentIcon(bool tips, Ref<Object> entry) {
    if (entry) GameManager::instance->CurrentIcon(tips, entry);
}

void GunShop::Cover(bool shown) {
    Show(minimap, shown);
    Show(canvasUI, shown);
}

int GunShop::Wallet() const {
    return Profile().money;
}

bool GunShop::HaveWeapon(int id, int& ammo) const {
    return Profile().HaveWeapon(id, ammo);
}

void GunShop::Saved() {
    Profile().Save(true);
}

void GunShop::TakeWeapon(int id, int magazine, bool isMagazine) {
    Profile().TakeWeapon(id, magazine, isMagazine);
}

bool GunShop::HealthIsFull() const {
    return Hero().curHealth >= Hero().maxHealth;
}

void GunShop::FillHealth() {
    Hero().TakeHeal(kFill);
}

bool GunShop::ArmorIsFull() const {
    return Hero().curArmor >= Hero().maxArmor;
}

void GunShop::FillArmor() {
    Hero().TakeArmor(kFill);
}

int GunShop::MaxHealth() const {
    return Hero().maxHealth;
}

void GunShop::SetMaxHealth(int value) {
    Hero().maxHealth = value;
}

// The sprint slider's own maximum serves as the stamina limit, so reading or raising the limit
// needs that slider to be there.
float GunShop::MaxStamina() const {
    return Profile().sprintUI.sliderSp->Max();
}

void GunShop::SetMaxStamina(float value) {
    Profile().sprintUI.sliderSp->SetMax(value);
}

void GunShop::GrantNoAds() {
    // The session's copy too, so that no advert follows in this visit.
    Profile().noAD = true;
    ShopPanel::GrantNoAds();
}

void GunShop::Wear(int set, const MaterialPtr& cloth) {
    Profile().ChangeMaterial(cloth);
    // The laser is optional and takes its colour from the number of the clothes set.
    if (Profile().laser) Profile().laser->InitColor(set);
}

void GunShop::JetpackChosen() {
    Profile().TakeJetpack();
    RefreshMap();
}

void GunShop::PlaceTank(bool bought) {
    Profile().TakeTank();
    RefreshMap();
    if (bought) AnalyticsEvent::Send(AnalyticsEvent::BUYING_TANK);
}

void GunShop::Strengthen() {
    FillArmor();
    SetMaxHealth(Shop::kHealthCap);
    // Comes after the new maximum is set, because healing first would fill only up to the old one.
    // Armour keeps its maximum, so its place in the order does not matter.
    FillHealth();
    SetMaxStamina(Shop::kStaminaCap);
    Hero().godMod = true;
}

void GunShop::GiftMillion() {
    // This is PlayerManager's TakeMoney, not the method of the same name in this class, which goes
    // through TakeMoneyInShop and adds the sound and the counter.
    Profile().TakeMoney(Shop::kUnlockedMoney);
    Profile().Save(true);
}

// The minimap is shown just for the call to ScreenForMap and is hidden afterwards whatever its
// state was before, which suits a shop that has it covered. Without a GameMenu in the scene,
// nothing is touched.
void GunShop::RefreshMap() {
    const auto menu = FindByType<GameMenu>();
    if (!menu) return;
    Show(minimap);
    menu->ScreenForMap();
    Hide(minimap);
}

}  // namespace Corvane
