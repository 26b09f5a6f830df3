/*
 * Backs the shared shop panel with the `save` keys and the main menu's own widgets. The panel
 * calls `Opening` first, which loads the balance into `curMoney`, and prices are then compared
 * with that copy. A change of money has to reach `curMoney`, the store and two labels, the shop's
 * and the main menu's. `TakeMoney` lets the shop's label count towards the new balance, while
 * `GiftMillion` sets it at once.
 */
#include "services/shop/GunShopMenu.h"

#include "game/Show.h"
#include "game/menus/MenuManager.h"
#include "game/profile/SaveKeys.h"
#include "platform/audio/SoundSource.h"
#include "platform/ui/Text.h"
#include "services/shop/ItemTable.h"

namespace Corvane::MainMenu {

void GunShopMenu::TakeWeapon(int id, int magazine, bool isMagazine) {
    // An id with no weapon in the list grants nothing, not even ownership.
    const auto weapon = std::ranges::find(scrpbWeapons, id, &Weapon::id);
    if (weapon == scrpbWeapons.end()) return;
    // Ammunition is stored in rounds: 3 magazines of 30 add 90. Widening comes before the
    // multiplication, so the product cannot overflow an int.
    save::Ammo(id).Add(static_cast<long long>(magazine) *
                       (isMagazine ? (*weapon)->magazineAmmo : 1));
    save::WeaponOwned(id).Set(true);
}

void GunShopMenu::TakeMoney(int value) {
    MenuManager& mainMenu = *MenuManager::inst;
    mainMenu.click->PlayOnce(mainMenu.coins);
    // Set before `StartCounter`, whose count runs towards this value through `Wallet`.
    curMoney = save::CappedSum(curMoney, value);
    mainMenu.money->SetText(std::to_string(curMoney));
    save::kMoney.Set(curMoney);
    StartCounter();
}

void GunShopMenu::SetMoney(int value) {
    curMoney = value;
    ShowMoney(value);
}

void GunShopMenu::Opening() {
    curMoney = save::kMoney.Get();
}

void GunShopMenu::Click() {
    MenuManager::inst->Click();
}

void GunShopMenu::CurrentIcon(bool tips, Ref<Object> entry) {
    if (entry) MenuManager::inst->CurrentIcon(tips, entry);
}

void GunShopMenu::Cover(bool shown) {
    Show(menu, shown);
}

bool GunShopMenu::HaveWeapon(int id, int& ammo) const {
    const bool owned = save::WeaponOwned(id).Get();
    ammo = save::Ammo(id).Get();
    return owned;
}

void GunShopMenu::NoAdHide() {
    Fade(noAdInMenu);
    Fade(noAdInShop);
}

void GunShopMenu::UnlockHide() {
    Fade(unlockInMenu);
    Fade(unlockInShop);
}

bool GunShopMenu::HealthIsFull() const {
    return save::Health().Get() >= save::HealthMax().Get();
}

void GunShopMenu::FillHealth() {
    save::Health().Set(save::HealthMax().Get());
}

bool GunShopMenu::ArmorIsFull() const {
    return save::Armor().Get() >= Shop::kStoredFullArmor;
}

void GunShopMenu::FillArmor() {
    save::Armor().Set(Shop::kStoredFullArmor);
}

int GunShopMenu::MaxHealth() const {
    return save::HealthMax().Get();
}

void GunShopMenu::SetMaxHealth(int value) {
    save::HealthMax().Set(value);
}

float GunShopMenu::MaxStamina() const {
    return save::Stamina().Get();
}

void GunShopMenu::SetMaxStamina(float value) {
    save::Stamina().Set(value);
}

void GunShopMenu::Wear(int /*set*/, const MaterialPtr& cloth) {
    MenuManager::inst->ChangeMaterial(cloth);
}

void GunShopMenu::Strengthen() {
    FillArmor();
    SetMaxHealth(Shop::kHealthCap);
    save::Health().Set(Shop::kHealthCap);
    SetMaxStamina(Shop::kStaminaCap);
}

void GunShopMenu::GiftMillion() {
    MenuManager& mainMenu = *MenuManager::inst;
    // `SetMoney` also stops a running count, so the label does not lag behind.
    SetMoney(save::kMoney.Add(Shop::kUnlockedMoney));
    mainMenu.money->SetText(std::to_string(curMoney));
    mainMenu.click->PlayOnce(mainMenu.coins);
}

}  // namespace Corvane::MainMenu
