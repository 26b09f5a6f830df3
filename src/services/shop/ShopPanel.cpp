/*
 * Builds the shop's view and decides when the buy button can be pressed. `OnCreate` has to run
 * first, as it finds the pages, the button and the texts that the rest writes to. Opening and
 * closing both go through `Init`, which resets the view and then picks a page and an item; a click
 * on an entry reaches `OnItemShop` directly. That sets `currentItem`, shows its model and hands it
 * to the method for its kind. An active `ammoPanel` doubles as the record that a refill is on
 * sale, which the purchase code reads too.
 */
#include "services/shop/ShopPanel.h"

// Opening, pages and selection.

#include "game/Show.h"
#include "game/profile/SaveKeys.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "services/ads/AdsManager.h"
#include "services/shop/ItemTable.h"

namespace Corvane::Shop {
namespace {

/// The page of the money packs, where the shop opens when that page is offered.
constexpr int kDonatePage = 5;
constexpr float kLowBar = 0.2f;
constexpr float kMiddleBar = 0.7f;
/// The label of the buy button for clothes that the player may put on.
constexpr std::string_view kWearLabel = "换衣服";

std::string PriceText(float cost) {
    return fmt::format("{}", cost);
}

// Without an ads manager the market is unknown, and the page is not offered.
bool OffersDonatePage() {
    return AdsManager::Instance && AdsManager::Instance->market != Market::AppStore;
}

}  // namespace

void ShopPanel::OnOffGunShop(bool value) {
    Init();
    Click();
    Show(gunShop, value);
    Cover(!value);
}

void ShopPanel::OnPanelItemsClick(int id) {
    Click();
    OnPanelItems(id);
}

void ShopPanel::OnItemShopClick(int id) {
    Click();
    OnItemShop(id);
}

void ShopPanel::ShowMoney(int value) {
    counter.Stop();
    // A stopped count never reaches its own last line, which clears this flag. Left set, it would
    // keep `StartCounter` from starting another.
    cash = false;
    uiMoney = value;
    money->SetText(std::to_string(value));
}

void ShopPanel::OnCreate() {
    scrollItem = panelItem->GetInChildren<ScrollView>(Inactive::Include);
    // The order of the children gives the page numbers that `OnPanelItems` takes.
    if (const Ref<Object> pages = scrollItem->Owner().Child(0)) {
        for (Object* page : pages->Children()) itemContents.emplace_back(*page);
    }
    buyInteractive = buttonBuy->Get<Button>();
    gameMoneyText = buttonBuy->GetInChildren<Text>(Inactive::Include);
    info = panelInfo->Child(0);
    infoText = info->GetInChildren<Text>(Inactive::Include);
    sliders = panelInfo->Child(1);
    if (save::kGodMode.Get()) UnlockHide();
}

void ShopPanel::Fade(Ref<UiGroup> group) {
    if (!group) return;
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksPointer(false);
}

void ShopPanel::Init() {
    // Comes before `ShowMoney`, since a shop may load here the balance that `Wallet` returns.
    Opening();
    currentItem = nullptr;
    ShowMoney(Wallet());
    itemName->SetText("");
    Hide(panelItem);
    Hide(buttonBuy);
    Hide(panelInfo);
    for (int id = item_id::kMoney2K; id <= item_id::kUnlockAll; ++id) Hide(DedicatedButton(id));
    if (save::kNoAds.Get()) NoAdHide();
    for (const ItemShop& entry : allShopItems) Hide(entry.model);

    if (!OffersDonatePage()) {
        Hide(donateShop);
        OnPanelItems(0);
        OnItemShop(0);
        CurrentIcon(true, firstTip_a);
        CurrentIcon(false, firstItem_a);
        return;
    }
    OnPanelItems(kDonatePage);
    // God mode is stored by the unlock-all bundle, so its entry and the no-ads item are taken away
    // and the first money pack is selected instead.
    if (save::kGodMode.Get()) {
        Hide(firstItem_g);
        Hide(noADItem);
        OnItemShop(item_id::kMoney2K);
        CurrentIcon(false, secondItem_g);
    } else {
        OnItemShop(item_id::kUnlockAll);
        CurrentIcon(false, firstItem_g);
    }
    CurrentIcon(true, firstTip_g);
}

void ShopPanel::OnPanelItems(int id) {
    Show(panelItem);
    for (int page = 0; page < std::ssize(itemContents); ++page) {
        Show(itemContents[page], page == id);
        // The scroll view has to be given the page that is now visible, or it would go on
        // scrolling the one before.
        if (page == id) scrollItem->SetContent(UiRect::Of(*itemContents[page]));
    }
}

void ShopPanel::OnItemShop(int id) {
    for (int button = item_id::kMoney2K; button <= item_id::kUnlockAll; ++button)
        Hide(DedicatedButton(button));
    Show(buttonBuy);
    Show(panelInfo);
    // Hidden for each new item, because `CheckMoney` and `BuyWeapon` take an active panel to mean
    // a refill. Only `SwitchAmmoPanel` shows it again.
    Hide(ammoPanel);

    const auto entry = std::ranges::find(
        allShopItems, id, [](const ItemShop& shopEntry) { return shopEntry.item->id; });
    if (entry == allShopItems.end()) return;
    currentItem = entry->item;
    itemName->SetText(currentItem->name);
    // Entries are compared by address, so if two shared an id only the first one's model would
    // show.
    for (const ItemShop& other : allShopItems) Show(other.model, &other == &*entry);

    if (const auto* outfit = dynamic_cast<const ClothShopSrpt*>(currentItem.get())) {
        ShowCloth(*outfit, entry->model);
    } else if (const auto* weapon = dynamic_cast<const WeaponShopSrpt*>(currentItem.get())) {
        ShowWeapon(*weapon);
    } else if (const auto* stats = dynamic_cast<const StatsShopSrpt*>(currentItem.get())) {
        ShowStats(*stats);
    }
}

void ShopPanel::ShowCloth(const ClothShopSrpt& item, Ref<Object> model) {
    Hide(panelInfo);
    if (model) {
        if (const auto body = model->GetInChildren<SkinnedMeshRenderer>(Inactive::Include))
            body->SetMaterial(item.cloth);
    }
    if (item.id == item_id::kFirstOutfit) {
        SetPrice(kWearLabel, true);
    } else if (item.id > item_id::kFirstOutfit && item.id <= item_id::kLastOutfit) {
        // Outfit ids map to sets by their distance from 24: item 26 is set 2. An owned set skips
        // the test of the wallet, as putting it on costs nothing.
        const int set = item.id - item_id::kFirstOutfit;
        if (save::ClothOwned(set).Get()) {
            SetPrice(kWearLabel, true);
        } else {
            SetPrice(PriceText(item.cost), item.cost <= Wallet());
        }
    }
}

void ShopPanel::ShowWeapon(const WeaponShopSrpt& weapon) {
    SwitchAmmoImage(weapon.ammoImageID);
    // Must come before `CheckMoney`, which picks the price to test by whether the refill panel is
    // active.
    SwitchAmmoPanel();
    infoText->Owner().SetActive(false);
    Show(sliders);
    SetBar(*damageSlider, *damageColor, weapon.damage);
    SetBar(*rateOfFireSlider, *rofColor, weapon.rof);
    CheckMoney();
}

void ShopPanel::ShowStats(const StatsShopSrpt& stats) {
    if (stats.real) {
        // `OnItemShop` has just shown the common buy button, so it is hidden again here in favour
        // of the item's own.
        Hide(buttonBuy);
        Show(DedicatedButton(stats.id));
    } else {
        SetPrice(PriceText(stats.cost), stats.cost <= Wallet());
    }
    infoText->SetText(stats.description);
    infoText->Owner().SetActive(true);
    Hide(sliders);
}

/// The refill panel shows for an owned weapon that has ammunition to sell.
void ShopPanel::SwitchAmmoPanel() {
    const auto* weapon = dynamic_cast<const WeaponShopSrpt*>(currentItem.get());
    if (!weapon) return;
    int ammoValue = 0;
    const bool owned = HaveWeapon(weapon->weapID, ammoValue);
    Hide(ammoPanel);
    if (!owned) {
        gameMoneyText->SetText(PriceText(weapon->cost));
    } else if (weapon->withoutAmmo) {
        // Owned and without a refill: there is no price left to show, and `CheckMoney` disables
        // the button.
        gameMoneyText->SetText("");
    } else {
        Show(ammoPanel);
        gameMoneyText->SetText(PriceText(weapon->costAmmo));
        itemsAmmo->SetText(PriceText(weapon->amountAmmo));
        currentAmmo->SetText(std::to_string(ammoValue));
    }
}

void ShopPanel::SwitchAmmoImage(int id) {
    // Any other id leaves the present picture as it is.
    if (id < 0 || id > 2) return;
    Show(lightImage, id == 0);
    Show(middleImage, id == 1);
    Show(heavyImage, id == 2);
}

void ShopPanel::SetBar(Slider& bar, Image& fill, float value) const {
    bar.SetValue(value);
    // Both limits belong to the lower band: 0.2 still gets `low` and 0.7 still gets `middle`,
    // while 0.75 gets `high`.
    fill.SetColor(value <= kLowBar ? low : value <= kMiddleBar ? middle : high);
}

void ShopPanel::SetPrice(std::string_view text, bool affordable) {
    gameMoneyText->SetText(std::string{text});
    buyInteractive->SetInteractable(affordable);
}

/// A weapon without ammunition is sold once; anything else while the money lasts.
void ShopPanel::CheckMoney() {
    if (!currentItem) return;
    const auto* weapon = dynamic_cast<const WeaponShopSrpt*>(currentItem.get());
    if (!weapon) {
        // The full cost is compared, although `Price` charges its whole part: an item at 99.5
        // needs a wallet of 100 and takes 99.
        buyInteractive->SetInteractable(currentItem->cost <= Wallet());
        return;
    }
    int rounds = 0;
    if (ammoPanel->IsActiveSelf()) {
        buyInteractive->SetInteractable(weapon->costAmmo <= Wallet());
    } else if (weapon->withoutAmmo) {
        buyInteractive->SetInteractable(!HaveWeapon(weapon->weapID, rounds) &&
                                        weapon->cost <= Wallet());
    } else {
        // With the panel hidden and ammunition to sell, the weapon is not owned yet, so its full
        // price counts.
        buyInteractive->SetInteractable(weapon->cost <= Wallet());
    }
}

Ref<Object> ShopPanel::DedicatedButton(int id) const {
    switch (id) {
        case item_id::kMoney2K: return btn2K;
        case item_id::kMoney5K: return btn5K;
        case item_id::kMoney10K: return btn10K;
        case item_id::kMoney100K: return btn100K;
        case item_id::kNoAds: return btnNoAD;
        case item_id::kUnlockAll: return btnAll;
        default: return {};
    }
}

}  // namespace Corvane::Shop
