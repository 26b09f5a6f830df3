#pragma once

#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "services/shop/ShopItems.h"

namespace Corvane::Shop {

/// Shows the catalogue page by page, previews and prices the selected item, and applies its row
/// of the item table on "buy". The in-game shop and the main-menu shop share all of this; each
/// says what it acts on (the live hero, or the stored profile) through the hooks below. Its waits
/// are on real time, so it works while the game is paused. The component's object must stay
/// active: the money counter may outlive a close.
class ShopPanel : public Component {
public:
    /// The panel that opens and closes.
    Ref<Object> gunShop;
    /// Has an Animator with the state "Purchase", and the message's Text below it.
    Ref<Animator> mesShop;
    Ref<Text> itemName;
    Ref<Text> money;
    /// Its ScrollView's first child holds the pages, in order.
    Ref<Object> panelItem;
    /// With a Button, and the price's Text below it.
    Ref<Object> buttonBuy;
    /// Its first child holds the description's Text, its second the bars.
    Ref<Object> panelInfo;
    Ref<Slider> damageSlider;
    Ref<Image> damageColor;
    Ref<Slider> rateOfFireSlider;
    Ref<Image> rofColor;
    // The bars' fill up to 0.2, up to 0.7, and above.
    Color low = kWhite;
    Color middle = kWhite;
    Color high = kWhite;
    Ref<Object> ammoPanel;
    Ref<Object> lightImage;
    Ref<Object> middleImage;
    Ref<Object> heavyImage;
    /// The tab and page of the money packs, the no-ads item and the unlock-all bundle.
    Ref<Object> donateShop;
    Ref<Text> itemsAmmo;
    Ref<Text> currentAmmo;
    // The buttons of items 17 to 22, each of which buys its item.
    Ref<Object> btn2K;
    Ref<Object> btn5K;
    Ref<Object> btn10K;
    Ref<Object> btn100K;
    Ref<Object> btnNoAD;
    Ref<Object> btnAll;
    Ref<Object> noADItem;
    // The tabs and entries that are framed when the shop opens: "_g" where the money page is
    // offered, "_a" where it is not.
    Ref<Object> firstTip_g;
    Ref<Object> firstItem_g;
    Ref<Object> secondItem_g;
    Ref<Object> firstTip_a;
    Ref<Object> firstItem_a;
    std::vector<ItemShop> allShopItems;

    /// Rebuilds the shop, then shows or hides it.
    void OnOffGunShop(bool value);
    void OnPanelItemsClick(int id);
    void OnItemShopClick(int id);
    /// Applies the selected item's row. Money is not tested here: the button is enabled only for
    /// what the player can afford.
    void Buy();
    /// `shop` 1 pays the million through the shop's own counter.
    void UnlockAll(int shop);
    /// Adds to the money (negative to charge), and counts the shop's label towards it.
    virtual void TakeMoney(int value) = 0;
    /// Sets the shop's label at once, and stops its count.
    void ShowMoney(int value);

    const ItemShopSrpt* CurrentItem() const { return currentItem.get(); }

    void OnCreate() override;

protected:
    /// What a row did, which decides how a purchase ends.
    enum class Outcome { Bought, Refused, Changed, AlreadyWorn };

    // What differs between the two shops.
    /// First thing on every opening and closing.
    virtual void Opening() {}
    virtual void Click() = 0;
    virtual void CurrentIcon(bool tips, Ref<Object> entry) = 0;
    /// Hides or shows what the shop covers.
    virtual void Cover(bool shown) = 0;
    /// The money that prices are compared with.
    virtual int Wallet() const = 0;
    virtual bool HaveWeapon(int id, int& ammo) const = 0;
    virtual void NoAdHide() = 0;
    virtual void UnlockHide() = 0;
    /// After a purchase that ends with the message.
    virtual void Saved() {}

    // What a row does to the hero, or to the stored profile.
    virtual void TakeWeapon(int id, int magazine, bool isMagazine) = 0;
    virtual bool HealthIsFull() const = 0;
    virtual void FillHealth() = 0;
    virtual bool ArmorIsFull() const = 0;
    virtual void FillArmor() = 0;
    virtual int MaxHealth() const = 0;
    virtual void SetMaxHealth(int value) = 0;
    virtual float MaxStamina() const = 0;
    virtual void SetMaxStamina(float value) = 0;
    /// Stores the purchase, hides its offers and stops the scene's periodic adverts.
    virtual void GrantNoAds();
    virtual void Wear(int set, const MaterialPtr& cloth) = 0;
    virtual void JetpackChosen() = 0;
    /// `bought` by its own row, rather than with the bundle.
    virtual void PlaceTank(bool bought) = 0;
    /// The bundle's armour, health, stamina and god mode.
    virtual void Strengthen() = 0;
    /// The bundle's money when no purchase pays it.
    virtual void GiftMillion() = 0;

    /// Counts the shop's label towards `Wallet`, unless it already does.
    void StartCounter();
    /// Hides a group of offers for good.
    static void Fade(Ref<UiGroup> group);

    std::shared_ptr<const ItemShopSrpt> currentItem;
    int uiMoney = 0;
    bool cash = false;
    SequenceHandle counter;
    SequenceHandle selection;

private:
    void Init();
    void OnPanelItems(int id);
    void OnItemShop(int id);
    void ShowCloth(const ClothShopSrpt& item, Ref<Object> model);
    void ShowWeapon(const WeaponShopSrpt& weapon);
    void ShowStats(const StatsShopSrpt& stats);
    void SwitchAmmoPanel();
    void SwitchAmmoImage(int id);
    void SetBar(Slider& bar, Image& fill, float value) const;
    void SetPrice(std::string_view text, bool affordable);
    void CheckMoney();
    void MessageShop(int id);
    Ref<Object> DedicatedButton(int id) const;

    Outcome ApplyRow(const ItemShopSrpt& item);
    Outcome BuyWeapon(const WeaponShopSrpt& weapon);
    Outcome BuyOutfit(const ClothShopSrpt& outfit);
    Outcome BuyJetpack(int index);
    Outcome BuyUpgrade(int id);
    void Pay(float cost) { TakeMoney(-Price(cost)); }
    Sequence SelectAfterFrame(int id);
    Sequence MoneyCounterIE();

    Ref<ScrollView> scrollItem;
    std::vector<Ref<Object>> itemContents;
    Ref<Button> buyInteractive;
    Ref<Text> gameMoneyText;
    Ref<Object> info;
    Ref<Text> infoText;
    Ref<Object> sliders;
};

}  // namespace Corvane::Shop
