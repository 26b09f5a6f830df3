#include "character/body/StatesManager.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "playthroughs/Playthrough.h"
#include "services/ads/AdsManager.h"
#include "services/shop/GunShop.h"
#include "support/AnalyticsWatch.h"
#include "support/Hands.h"

namespace {

using namespace Corvane;
namespace wid = weapon_id;

constexpr float kShopLoadSeconds = 30;

/// A purchase as a player makes it: the tab, the entry, then the button that takes it.
struct Purchase {
    const char* tab;
    const char* entry;
    const char* button;
    /// The shop's message, or null where the button takes no press.
    const char* message;
    /// What the shop's money shows afterwards.
    int money;
    /// Checked once the purchase has settled.
    std::function<void()> check;
};

/// The buy button, which a purchase may have switched off.
bool BuyWorks() {
    const Ref<Object> buy = FindOnScreen("Buy");
    return buy && buy->Get<Button>()->IsInteractable();
}

// Both shops, from the main menu into the city. What the menu sells is stored, and is there in
// the city; what the city's shop sells is on the hero at once, and placed in the streets.
TEST_F(Playthrough, Shops) {
    const AnalyticsWatch analytics;
    const auto make = [&](const Purchase& purchase) {
        SCOPED_TRACE(fmt::format("{} / {}", purchase.tab, purchase.entry));
        ASSERT_NO_FATAL_FAILURE(Shop(purchase.tab, purchase.entry, purchase.button));
        RunSeconds(0.3f);
        if (purchase.message) {
            EXPECT_TRUE(OnScreen(purchase.message));
        }
        // Long enough for the label to count a million in.
        RunSeconds(2.5f);
        EXPECT_TRUE(OnScreen(std::to_string(purchase.money))) << "The shop's money does not count";
        purchase.check();
    };
    save::kPrivacyAnswered.Set(true);
    save::kFirstPlay.Set(true);
    save::kMoney.Set(60'000);
    save::kLastGiftDate.Set(Calendar::LongText(Calendar::Today()));
    StartGame();
    ASSERT_TRUE(RunUntil([] { return OnScreen("继续"); }, kShopLoadSeconds));
    hands.TapText("Shop");
    ASSERT_TRUE(OnScreen("Take it all")) << "The shop does not open on its specials";

    const Purchase purchases[]{
        {"Pistols", "Pistol", "Buy", "购买完成", 59'700,
         [] { EXPECT_EQ(save::Ammo(wid::kPistol).Get(), 12); }},
        // Owned now: the same button sells a refill.
        {"Pistols", "Pistol", "Buy", "购买完成", 59'660,
         [] { EXPECT_EQ(save::Ammo(wid::kPistol).Get(), 24); }},
        {"Heavy", "Eye laser", "Buy", "购买完成", 44'660,
         [&] { EXPECT_FALSE(BuyWorks()) << "An owned eye laser is sold again"; }},
        {"Gear", "Body armour", "Buy", "购买完成", 44'410,
         [] { EXPECT_EQ(save::Armor().Get(), 50); }},
        {"Gear", "Body armour", "Buy", "Maximized", 44'410, [] {}},
        {"Gear", "Rocket pack", "Buy", "购买完成", 38'410,
         [] { EXPECT_EQ(save::kJetpack.Get(), 0); }},
        // Too dear: its button does nothing.
        {"Gear", "Tank", "Buy", nullptr, 38'410, [] { EXPECT_FALSE(save::kTank.Get()); }},
        {"Outfits", "Ranger", "Buy", "购买完成", 35'410, [] { EXPECT_EQ(save::kCloth.Get(), 2); }},
        {"Outfits", "Sunset", "Buy", "Changed", 35'410, [] { EXPECT_EQ(save::kCloth.Get(), 0); }},
        {"Specials", "10,000", "Take", "购买完成", 45'410, [] { EXPECT_TRUE(save::kNoAds.Get()); }},
    };
    for (const Purchase& purchase : purchases) make(purchase);
    EXPECT_EQ(save::kMoney.Get(), 45'410);
    EXPECT_EQ(analytics.Count("pistol"), 1);
    EXPECT_EQ(analytics.Count("pistol_ammo"), 1);
    EXPECT_EQ(analytics.Count("laser"), 1);

    hands.Press(Key::Escape);
    hands.TapText("继续");
    ASSERT_TRUE(RunUntil([] { return GameManager::instance && FindOnScreen("On foot"); },
                         kShopLoadSeconds));
    RunSeconds(1);
    EXPECT_EQ(Money(), 45'410);
    int rounds = 0;
    EXPECT_TRUE(PlayerManager::inst->HaveWeapon(wid::kPistol, rounds));
    EXPECT_EQ(rounds, 24);
    EXPECT_TRUE(PlayerManager::inst->HaveWeapon(wid::kLaser, rounds));
    EXPECT_EQ(Hero().curArmor, 50);
    EXPECT_TRUE(FindByName("Jet_1")) << "The rocket pack is not in the city";
    const int startingHealth = Hero().maxHealth;

    // An unowned weapon on the panel leads to its entry in the shop.
    hands.Press(Key::Tab);
    hands.Press(Key::Digit3);
    hands.Click(*FindOnScreen("Shotgun"));
    RunSeconds(0.3f);
    ASSERT_TRUE(FindOnScreen("Shop"));
    EXPECT_EQ(FindByType<GunShop>()->CurrentItem()->name, "Shotgun");

    const Purchase inCity[]{
        {"Rifles", "Shotgun", "Buy", "购买完成", 43'610,
         [&] {
             int rounds = 0;
             EXPECT_TRUE(PlayerManager::inst->HaveWeapon(wid::kShotgun, rounds));
             EXPECT_EQ(rounds, 6);
         }},
        {"Rifles", "Shotgun", "Buy", "购买完成", 43'500,
         [&] {
             int rounds = 0;
             PlayerManager::inst->HaveWeapon(wid::kShotgun, rounds);
             EXPECT_EQ(rounds, 12);
         }},
        {"Gear", "First aid", "Buy", "Maximized", 43'500, [] {}},
        {"Gear", "Tougher", "Buy", "购买完成", 42'300,
         [&] { EXPECT_EQ(Hero().maxHealth, startingHealth + 10); }},
        {"Gear", "Jet wing", "Buy", "购买完成", 33'300, [] { EXPECT_TRUE(FindByName("Jet_2")); }},
        {"Outfits", "Night runner", "Buy", "购买完成", 31'800,
         [] { EXPECT_EQ(save::kCloth.Get(), 1); }},
        {"Specials", "Everything", "Take", "购买完成", 1'031'800,
         [&] {
             EXPECT_TRUE(Hero().godMod);
             EXPECT_EQ(Hero().maxHealth, 200);
             int rounds = 0;
             EXPECT_TRUE(PlayerManager::inst->HaveWeapon(wid::kMinigun, rounds));
             EXPECT_TRUE(FindByName("Own tank")) << "The bundle's tank is not in the city";
         }},
    };
    for (const Purchase& purchase : inCity) make(purchase);
    EXPECT_EQ(analytics.Count("shotgun"), 1);
    EXPECT_EQ(analytics.Count("shotgun_ammo"), 1);
    EXPECT_EQ(analytics.Count("jetpack_2"), 1);
    EXPECT_EQ(save::kMoney.Get(), Money());

    hands.Press(Key::Escape);
    hands.Press(Key::Escape);
    RunSeconds(2.5f);
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_TRUE(FindOnScreen("On foot"));
    EXPECT_EQ(save::Health().Get(), Hero().curHealth) << "The purchases were not saved";
}

// The bundle brings the tank to the city, but one that the player has already is left alone.
TEST_F(Playthrough, ShopBundleLeavesAnOwnedTankAlone) {
    save::kTank.Set(true);
    EnterCity();
    // The advert service that the splash screen starts, which offers the money packs.
    Object::Create("Adverts").Add<AdsManager>();
    const Ref<Object> tank = FindByName("Own tank");
    ASSERT_TRUE(tank);

    hands.Press(Key::M);
    hands.TapText("Shop");
    RunSeconds(0.3f);
    ASSERT_TRUE(OnScreen("Take it all")) << "The shop does not open on its specials";
    hands.TapText("Take it all");
    RunSeconds(0.5f);
    EXPECT_TRUE(Hero().godMod);
    EXPECT_TRUE(tank) << "The tank was taken away and put back at home";
    EXPECT_EQ(FindByName("Own tank"), tank);
}

class MenuShopTest : public Playthrough {
protected:
    MenuShopTest() {
        save::kPrivacyAnswered.Set(true);
        save::kFirstPlay.Set(true);
        save::kMoney.Set(500);
        StartGame();
        EXPECT_TRUE(RunUntil([] { return OnScreen("继续"); }, kShopLoadSeconds));
    }
};

// The menu's bundle offer gives it all at once, as the shop's entry does.
TEST_F(MenuShopTest, TheBundleOfferGrantsAtOnce) {
    hands.Tap(*FindOnScreen("Everything"));
    RunSeconds(0.5f);
    EXPECT_FALSE(OnScreen("Take it all")) << "The offer opened the shop";
    EXPECT_EQ(save::kMoney.Get(), 1'000'500);
    EXPECT_TRUE(OnScreen("1000500"));
    EXPECT_TRUE(save::kGodMode.Get());
    EXPECT_TRUE(save::kTank.Get());
    Photograph("menu-bundle-taken");
    hands.Tap(*FindOnScreen("Everything"));
    RunSeconds(0.5f);
    EXPECT_EQ(save::kMoney.Get(), 1'000'500) << "The offer is still there once taken";
}

// Every page shows all of its entries without scrolling.
TEST_F(MenuShopTest, EveryPageShowsWhole) {
    hands.TapText("Shop");
    for (const char* tab : {"Pistols", "Rifles", "Heavy", "Gear", "Outfits", "Specials"}) {
        SCOPED_TRACE(tab);
        hands.Tap(*FindOnScreen(tab));
        RunSeconds(0.2f);
        const Ref<Object> view = FindOnScreen("View");
        ASSERT_TRUE(view);
        const Rect shown = UiRect::Of(*view).ScreenRect();
        int entries = 0;
        for (Object* page : view->FindChild("Pages")->Children()) {
            if (!page->IsActive()) continue;
            for (Object* entry : page->Children()) {
                const Rect rect = UiRect::Of(*entry).ScreenRect();
                EXPECT_GE(rect.min.y, shown.min.y - 0.5f) << entry->Name() << " is cut off";
                EXPECT_LE(rect.max.y, shown.max.y + 0.5f) << entry->Name() << " is cut off";
                ++entries;
            }
        }
        EXPECT_GT(entries, 0);
    }
}

// A weapon bought in the city is put in his hand without the weapon panel, which stays shut and
// leaves the keys to the street.
TEST_F(Playthrough, AWeaponBoughtInTheCityLeavesThePanelShut) {
    save::kMoney.Set(1000);
    EnterCity();
    ASSERT_NO_FATAL_FAILURE(BuyInCity("Pistols", "Pistol"));
    EXPECT_EQ(Hero().curWeapon->w_actual->id, wid::kPistol);
    Photograph("bought-in-city");
    EXPECT_THAT(VisibleTexts(), testing::Not(testing::Contains("Weapons")));
    // And the menu opens again for a refill.
    ASSERT_NO_FATAL_FAILURE(BuyInCity("Pistols", "Pistol"));
    EXPECT_EQ(Money(), 660);
}

}  // namespace
