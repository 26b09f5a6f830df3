#pragma once

#include "services/shop/ShopPanel.h"

namespace Corvane {

/// The shop of the city, opened over the pause menu. It sells to the live hero, through his
/// profile, and saves after every purchase.
class GunShop : public Shop::ShopPanel {
public:
    using ItemShop = Shop::ItemShop;

    Ref<Object> minimap;
    /// The HUD, hidden while the shop shows.
    Ref<Object> canvasUI;
    Ref<UiGroup> unlockInShop;
    Ref<UiGroup> noAdInShop;

    void TakeMoney(int value) override;

protected:
    void Click() override;
    void CurrentIcon(bool tips, Ref<Object> entry) override;
    void Cover(bool shown) override;
    int Wallet() const override;
    bool HaveWeapon(int id, int& ammo) const override;
    void NoAdHide() override { Fade(noAdInShop); }
    void UnlockHide() override { Fade(unlockInShop); }
    void Saved() override;

    void TakeWeapon(int id, int magazine, bool isMagazine) override;
    bool HealthIsFull() const override;
    void FillHealth() override;
    bool ArmorIsFull() const override;
    void FillArmor() override;
    int MaxHealth() const override;
    void SetMaxHealth(int value) override;
    float MaxStamina() const override;
    void SetMaxStamina(float value) override;
    void GrantNoAds() override;
    void Wear(int set, const MaterialPtr& cloth) override;
    void JetpackChosen() override;
    void PlaceTank(bool bought) override;
    void Strengthen() override;
    void GiftMillion() override;

private:
    /// The pause menu's map shows what was just bought.
    void RefreshMap();
};

}  // namespace Corvane
