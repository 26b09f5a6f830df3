/*
 * Plays the main menu's shop against the stored profile: what it offers on opening, what each
 * purchase grants and charges, and what it refuses. A test first writes the stored values it
 * needs, then loads the menu and opens the shop, and from there buys by item id. Buying returns
 * nothing, so success or refusal is read from the shop's message, the stored values and the
 * balance. The last test follows the money label frame by frame instead.
 */
#include "content/scenes/Scenes.h"
#include "game/flow/SceneIndex.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "playthroughs/Playthrough.h"
#include "services/ads/AdsManager.h"
#include "services/shop/GunShopMenu.h"
#include "services/shop/ItemTable.h"

namespace Corvane::Shop {
namespace {

/// The main menu's shop, opened, with its rules called directly.
class ShopTest : public Playthrough {
protected:
    // Loads the menu afresh, so `shop` is looked up again on each call. The frames in between let
    // the scene come up before the search.
    void EnterMenu() {
        save::kPrivacyAnswered.Set(true);
        content::StartGame(scene_index::kMainMenu);
        RunFrames(3);
        shop = FindByType<MainMenu::GunShopMenu>();
    }

    void OpenShop() {
        EnterMenu();
        shop->OnOffGunShop(true);
        RunFrames();
    }

    // The click selects the item and Buy acts on that selection, so the order matters. A refused
    // purchase looks the same from here; check Message() afterwards.
    void Buy(int id) {
        shop->OnItemShopClick(id);
        shop->Buy();
        RunFrames();
    }

    std::string Message() const {
        // Inactive children are searched as well, so the text can be read whether or not its panel
        // is showing.
        return shop->mesShop->Owner().GetInChildren<Text>(Inactive::Include)->GetText();
    }

    Ref<MainMenu::GunShopMenu> shop;
};

// The money packs are offered only by an advert service on a store market; once the bundle is
// owned, the shop opens on the first pack instead, and neither the bundle nor no-ads is shown.
TEST_F(ShopTest, OpensOnTheSpecialsWhereAStoreOffersThem) {
    struct Case {
        std::optional<Market> market;
        bool godMode;
        int selected;
        // A pointer to the field, because the table is built before any shop exists and each case
        // loads a new one.
        Ref<Object> MainMenu::GunShopMenu::*button;
    };
    using Menu = MainMenu::GunShopMenu;
    const Case cases[]{
        {{}, false, 0, &Menu::buttonBuy},
        {Market::AppStore, false, 0, &Menu::buttonBuy},
        {Market::GooglePlay, false, item_id::kUnlockAll, &Menu::btnAll},
        {Market::Amazon, true, item_id::kMoney2K, &Menu::btn2K},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            fmt::format("market {}, god mode {}", c.market ? int(*c.market) : -1, c.godMode));
        save::kGodMode.Set(c.godMode);
        EnterMenu();
        Ref<AdsManager> ads;
        if (c.market) {
            ads = Object::Create("Adverts").Add<AdsManager>();
            // The service arrives after the menu has loaded but before the shop opens, so the
            // offer has to be decided on opening.
            ads->market = *c.market;
        }
        shop->OnOffGunShop(true);
        RunFrames();

        ASSERT_TRUE(shop->CurrentItem());
        EXPECT_EQ(shop->CurrentItem()->id, c.selected);
        const bool specials = c.selected != 0;
        EXPECT_EQ(shop->donateShop->IsActiveSelf(), specials);
        // The dereference binds tighter than the member pointer: this takes the shop, picks the
        // case's field, then asks that object.
        EXPECT_TRUE((*shop.*c.button)->IsActive()) << "The item's button does not show";
        EXPECT_EQ(shop->buttonBuy->IsActive(), !specials);
        if (specials) {
            EXPECT_EQ(shop->firstItem_g->IsActiveSelf(), !c.godMode);
            EXPECT_EQ(shop->noADItem->IsActiveSelf(), !c.godMode);
        }
        EXPECT_EQ(shop->unlockInMenu->Alpha(), c.godMode ? 0 : 1);
        // Each case must meet only its own advert service, or none.
        if (ads) ads->Owner().DestroyNow();
        RunFrames();
    }
}

// Every weapon on sale grants the weapon that its entry shows, with the rounds that it promises.
TEST_F(ShopTest, EachWeaponGrantsWhatItsEntryShows) {
    save::kMoney.Set(1'000'000);
    OpenShop();
    int weapons = 0;
    for (const ItemShop& entry : shop->allShopItems) {
        // The list mixes weapons with other goods; the cast keeps the weapons.
        const auto* weapon = dynamic_cast<const WeaponShopSrpt*>(entry.item.get());
        if (!weapon) continue;
        SCOPED_TRACE(weapon->name);
        ++weapons;
        const int before = save::kMoney.Get();
        Buy(weapon->id);
        EXPECT_EQ(Message(), "购买完成");
        EXPECT_TRUE(save::WeaponOwned(weapon->weapID).Get());
        EXPECT_EQ(save::Ammo(weapon->weapID).Get(), weapon->amountAmmo);
        EXPECT_EQ(before - save::kMoney.Get(), Price(weapon->cost));
    }
    // The ids of the guns run from 0 to kLastWeapon, which makes kLastWeapon + 1 guns, and the
    // laser is one more. The count also catches a loop that found no weapon at all.
    EXPECT_EQ(weapons, item_id::kLastWeapon + 2) << "Thirteen guns and the eye laser";
}

TEST_F(ShopTest, UpgradesTakeWholeStepsUpToTheirCaps) {
    save::kMoney.Set(10'000);
    // Just under the caps of 200 and 2: a whole step of 10 takes health to 205, and one of 0.1
    // takes stamina to 2.05.
    save::HealthMax().Set(195);
    save::Stamina().Set(1.95f);
    OpenShop();
    Buy(item_id::kHealthUp);
    Buy(item_id::kStaminaUp);
    EXPECT_EQ(save::HealthMax().Get(), 205);
    EXPECT_FLOAT_EQ(save::Stamina().Get(), 2.05f);
    // The balance that is left after both upgrades, not the sum spent.
    const int paid = save::kMoney.Get();

    Buy(item_id::kHealthUp);
    EXPECT_EQ(Message(), "Maximized");
    Buy(item_id::kStaminaUp);
    EXPECT_EQ(Message(), "Maximized");
    // The refused purchase still writes the value, bringing 205 back to the cap of 200, and costs
    // nothing.
    EXPECT_EQ(save::HealthMax().Get(), 200);
    EXPECT_FLOAT_EQ(save::Stamina().Get(), 2);
    EXPECT_EQ(save::kMoney.Get(), paid);
}

TEST_F(ShopTest, RefillsAddMagazinesToTheStoredRounds) {
    save::kMoney.Set(10'000);
    save::WeaponOwned(weapon_id::kPistol).Set(true);
    save::Ammo(weapon_id::kPistol).Set(24);
    OpenShop();
    // Id 0 is the pistol's entry. As the pistol is owned, this adds one magazine: 24 + 12 = 36.
    Buy(0);
    EXPECT_EQ(save::Ammo(weapon_id::kPistol).Get(), 36);
    EXPECT_EQ(save::kMoney.Get(), 10'000 - 40) << "A refill is charged at the weapon's price";
}

TEST_F(ShopTest, NoAdsIsRefusedOnceGranted) {
    save::kNoAds.Set(true);
    OpenShop();
    Buy(item_id::kNoAds);
    EXPECT_EQ(Message(), "Maximized");
}

TEST_F(ShopTest, UnlockAllFillsTheStoredProfile) {
    save::Health().Set(40);
    OpenShop();
    Buy(item_id::kUnlockAll);
    EXPECT_EQ(save::Health().Get(), 200);
    EXPECT_EQ(save::HealthMax().Get(), 200);
    EXPECT_EQ(save::Armor().Get(), 50);
    EXPECT_FLOAT_EQ(save::Stamina().Get(), 2);
    EXPECT_EQ(save::Ammo(weapon_id::kPistol).Get(), 10 * 12);
    EXPECT_EQ(save::Ammo(weapon_id::kMinigun).Get(), 1998);
    EXPECT_TRUE(save::kGodMode.Get() && save::kTank.Get() && save::kNoAds.Get());
    EXPECT_TRUE(save::ClothOwned(3).Get() && save::JetpackOwned(1).Get());
    // With a million in hand, the refusals below cannot be for want of money.
    EXPECT_EQ(save::kMoney.Get(), 1'000'000);

    // Everything is full now, so the rows that fill are refused.
    for (const int id : {item_id::kArmor, item_id::kHealthUp, item_id::kStaminaUp}) {
        Buy(id);
        EXPECT_EQ(Message(), "Maximized") << id;
    }
}

TEST_F(ShopTest, MoneyLabelCountsInShrinkingSteps) {
    save::kMoney.Set(1000);
    OpenShop();
    std::vector<int> shown;
    // A negative amount is a payment, here from 1000 down to 850.
    shop->TakeMoney(-150);
    for (int frame = 0; frame < 40; ++frame) {
        // The first reading comes before any frame has run, so the label must already have moved
        // to 990 within TakeMoney.
        if (frame > 0) RunFrames();
        const int value = std::stoi(shop->money->GetText());
        // Repeats are dropped, so a label that rests for a frame does not upset the list.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    // With 30 still to go, at 880, the label drops by ten; with 20 to go, at 870, it drops by one.
    // That gives 13 tens and 20 ones, 33 values, which fit in the 40 readings.
    const std::vector<int> expected{990, 980, 970, 960, 950, 940, 930, 920, 910, 900, 890,
                                    880, 870, 869, 868, 867, 866, 865, 864, 863, 862, 861,
                                    860, 859, 858, 857, 856, 855, 854, 853, 852, 851, 850};
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace Corvane::Shop
