#pragma once

#include <vector>

#include "character/weapons/Weapon.h"
#include "services/shop/ShopPanel.h"

namespace Corvane::MainMenu {

/// The shop of the main menu. With no live hero it reads and writes the stored profile, which
/// the city loads; it saves nothing else, places nothing and draws no map.
class GunShopMenu : public Shop::ShopPanel {
public:
    using ItemShop = Shop::ItemShop;

    /// The main menu, hidden while the shop shows.
    Ref<Object> menu;
    /// For the size of a magazine.
    std::vector<WeaponPtr> scrpbWeapons;
    Ref<UiGroup> unlockInMenu;
    Ref<UiGroup> unlockInShop;
    Ref<UiGroup> noAdInMenu;
    Ref<UiGroup> noAdInShop;
    /// Read from the store when the shop opens or closes.
    int curMoney = 0;

    /// Gives so many magazines or rounds of the weapon.
    void TakeWeapon(int id, int magazine, bool isMagazine) override;
    void TakeMoney(int value) override;
    /// Money that came from elsewhere: the label shows it at once.
    void SetMoney(int value);

protected:
    void Opening() override;
    void Click() override;
    void CurrentIcon(bool tips, Ref<Object> entry) override;
    void Cover(bool shown) override;
    int Wallet() const override { return curMoney; }
    bool HaveWeapon(int id, int& ammo) const override;
    void NoAdHide() override;
    void UnlockHide() override;

    bool HealthIsFull() const override;
    void FillHealth() override;
    bool ArmorIsFull() const override;
    void FillArmor() override;
    int MaxHealth() const override;
    void SetMaxHealth(int value) override;
    float MaxStamina() const override;
    void SetMaxStamina(float value) override;
    void Wear(int set, const MaterialPtr& cloth) override;
    void JetpackChosen() override {}
    void PlaceTank(bool /*bought*/) override {}
    void Strengthen() override;
    void GiftMillion() override;
};

}  // namespace Corvane::MainMenu
