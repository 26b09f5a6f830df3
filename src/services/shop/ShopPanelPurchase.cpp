/*
 * Carries out a purchase and reports how it ended. `Buy` passes the selected item to `ApplyRow`,
 * which branches on its id and, for weapons and outfits, on its kind too. The branches grant
 * through the hooks and the `save` keys, charge through `Pay` where the item has a price in game
 * money, and return an `Outcome` that picks the message. After a charge the button is mostly
 * tested again, since the wallet has shrunk. The money label follows separately: `MoneyCounterIE`
 * steps it towards `Wallet` until the two agree.
 */
#include "services/shop/ShopPanel.h"

// Purchases, the purchase message and the money counter.

#include "game/Show.h"
#include "game/profile/SaveKeys.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsPeriodically.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/shop/ItemTable.h"

namespace Corvane::Shop {
namespace {

constexpr float kCounterStepSeconds = 0.01f;

// The ids of `MessageShop`.
constexpr int kPurchased = 0;
constexpr int kMaximized = 2;
constexpr int kChanged = 3;
constexpr int kAlreadyWorn = 4;
constexpr std::string_view kMessages[]{"购买完成", "最大子弹数", "Maximized", "Changed",
                                       "已经穿戴"};

constexpr std::string_view kOutfitEvents[]{AnalyticsEvent::CLOTHES_1, AnalyticsEvent::CLOTHES_2,
                                           AnalyticsEvent::CLOTHES_3};
constexpr std::string_view kJetpackEvents[]{AnalyticsEvent::JETPACK_1, AnalyticsEvent::JETPACK_2};

/// There is no step of 100000 on the way down.
int CounterStep(int gap, bool up) {
    // The step never exceeds the gap, so the count cannot overshoot. A gap of 2500 takes one step
    // of 1000, 13 of 100 down to 200, 18 of 10 down to 20, then 20 of 1.
    if (up && gap > 200'000) return 100'000;
    if (gap > 20'000) return 10'000;
    if (gap > 2000) return 1000;
    if (gap > 200) return 100;
    return gap > 20 ? 10 : 1;
}

}  // namespace

void ShopPanel::Buy() {
    Click();
    if (!currentItem) return;
    // Holds a share of its own, so the item outlives a change of `currentItem` while its row runs.
    const ItemPtr item = currentItem;
    const Outcome outcome = ApplyRow(*item);
    // The other outcomes end with their message alone; `Saved` runs just for `Bought`.
    switch (outcome) {
        case Outcome::Refused: return MessageShop(kMaximized);
        case Outcome::Changed: return MessageShop(kChanged);
        case Outcome::AlreadyWorn: return MessageShop(kAlreadyWorn);
        case Outcome::Bought: break;
    }
    MessageShop(kPurchased);
    Saved();
}

void ShopPanel::GrantNoAds() {
    save::kNoAds.Set(true);
    NoAdHide();
    // A scene may have no periodic adverts, in which case the stored flag is enough.
    if (const Ref<AdsPeriodically> adverts = FindByType<AdsPeriodically>()) adverts->noad = true;
}

void ShopPanel::UnlockAll(int shop) {
    // Read before the bundle stores the tank as owned below, which would hide whether it is new.
    const bool hadTank = save::kTank.Get();
    for (const int id : kUnlockedWeapons) {
        if (id < kFirstWeaponByRounds) {
            TakeWeapon(id, kUnlockedMagazines, true);
        } else {
            TakeWeapon(id, kUnlockedRounds, false);
        }
    }
    Strengthen();
    if (!save::kNoAds.Get()) GrantNoAds();
    // Starts at 1 because set 0 belongs to every profile and is never looked up as owned.
    for (int set = 1; set < save::kSkinCount; ++set) save::ClothOwned(set).Set(true);
    save::kGodMode.Set(true);
    save::kTank.Set(true);
    for (int pack = 0; pack < save::kJetpackCount; ++pack) save::JetpackOwned(pack).Set(true);
    // A tank that was owned already stays where the player left it.
    if (!hadTank) PlaceTank(false);
    if (shop == 1) {
        TakeMoney(kUnlockedMoney);
    } else {
        GiftMillion();
    }
    UnlockHide();
}

ShopPanel::Outcome ShopPanel::ApplyRow(const ItemShopSrpt& item) {
    const int id = item.id;
    // Both tests are needed: a weapon entry with an id outside 0 to 12, such as the eye laser's
    // 31, has no row and goes on to the switch.
    if (const auto* weapon = dynamic_cast<const WeaponShopSrpt*>(&item); weapon && WeaponRowOf(id))
        return BuyWeapon(*weapon);
    // Zero means no money pack. Item 18 adds 5000, and a pack also turns adverts off if they were
    // still on.
    if (const int pack = MoneyPackOf(id)) {
        TakeMoney(pack);
        if (!save::kNoAds.Get()) GrantNoAds();
        return Outcome::Bought;
    }
    switch (id) {
        case item_id::kHeal:
        case item_id::kArmor:
        case item_id::kHealthUp:
        case item_id::kStaminaUp: return BuyUpgrade(id);
        case item_id::kNoAds:
            if (save::kNoAds.Get()) return Outcome::Refused;
            GrantNoAds();
            // Waits for the end of the frame, so the selection moves to item 20 after `Buy` has
            // finished with this one.
            selection = Start(SelectAfterFrame(item_id::kMoney100K));
            return Outcome::Bought;
        case item_id::kUnlockAll: UnlockAll(1); return Outcome::Bought;
        case item_id::kTank:
            if (save::kTank.Get()) return Outcome::Refused;
            save::kTank.Set(true);
            Pay(item.cost);
            PlaceTank(true);
            CheckMoney();
            return Outcome::Bought;
        case item_id::kEyeLaser: {
            int rounds = 0;
            // Nothing more to sell once it is owned, whatever pressed the button.
            if (HaveWeapon(weapon_id::kLaser, rounds)) return Outcome::Refused;
            // No magazines come with it; the call is there for the ownership.
            TakeWeapon(weapon_id::kLaser, 0, true);
            AnalyticsEvent::Send(AnalyticsEvent::LASER);
            Pay(item.cost);
            buyInteractive->SetInteractable(false);
            return Outcome::Bought;
        }
        case item_id::kFirstJetpack:
        case item_id::kLastJetpack: {
            const Outcome outcome = BuyJetpack(id - item_id::kFirstJetpack);
            CheckMoney();
            return outcome;
        }
        default: break;
    }
    if (const auto* outfit = dynamic_cast<const ClothShopSrpt*>(&item);
        outfit && id >= item_id::kFirstOutfit && id <= item_id::kLastOutfit)
        return BuyOutfit(*outfit);
    return Outcome::Bought;
}

/// A refill grants what the first purchase granted; only the price and the report differ.
ShopPanel::Outcome ShopPanel::BuyWeapon(const WeaponShopSrpt& weapon) {
    // `ApplyRow` has already found a row for this id, so the optional holds a value.
    const WeaponRow row = *WeaponRowOf(weapon.id);
    // Read before anything is granted, because `SwitchAmmoPanel` below shows the panel once the
    // weapon is owned.
    const bool refill = ammoPanel->IsActiveSelf();
    TakeWeapon(row.weaponId, row.count, row.magazines);
    if (refill) {
        Pay(weapon.costAmmo);
        AnalyticsEvent::Send(row.refillEvent);
    } else {
        Pay(weapon.cost);
        AnalyticsEvent::Send(row.event);
        SwitchAmmoImage(row.picture);
    }
    // The panel first, then the button: after a first purchase the price turns into that of a
    // refill, and `CheckMoney` must test that one.
    SwitchAmmoPanel();
    CheckMoney();
    return Outcome::Bought;
}

ShopPanel::Outcome ShopPanel::BuyUpgrade(int id) {
    Outcome outcome = Outcome::Bought;
    switch (id) {
        case item_id::kHeal:
            // Refused before anything is charged or reported.
            if (HealthIsFull()) return Outcome::Refused;
            FillHealth();
            AnalyticsEvent::Send(AnalyticsEvent::HEAL);
            break;
        case item_id::kArmor:
            if (ArmorIsFull()) return Outcome::Refused;
            FillArmor();
            AnalyticsEvent::Send(AnalyticsEvent::ARMOR);
            break;
        case item_id::kHealthUp:
            // A maximum under the cap still takes a whole step, so the cap holds from then on.
            if (MaxHealth() >= kHealthCap) {
                SetMaxHealth(kHealthCap);
                outcome = Outcome::Refused;
                break;
            }
            // From 195 this gives 205. The next attempt finds the cap passed, cuts the maximum
            // back to 200 and charges nothing.
            SetMaxHealth(MaxHealth() + kHealthStep);
            AnalyticsEvent::Send(AnalyticsEvent::HEALTH_UP);
            break;
        // Stamina, as `ApplyRow` sends no ids here but the four upgrades.
        default:
            if (MaxStamina() >= kStaminaCap) {
                SetMaxStamina(kStaminaCap);
                outcome = Outcome::Refused;
                break;
            }
            SetMaxStamina(MaxStamina() + kStaminaStep);
            AnalyticsEvent::Send(AnalyticsEvent::STAMINA_UP);
            break;
    }
    // A refusal at the cap also gets this far, and must not be charged.
    if (outcome == Outcome::Bought) Pay(currentItem->cost);
    CheckMoney();
    return outcome;
}

ShopPanel::Outcome ShopPanel::BuyOutfit(const ClothShopSrpt& outfit) {
    const int set = outfit.id - item_id::kFirstOutfit;
    const bool owned = set == 0 || save::ClothOwned(set).Get();
    if (owned) {
        if (save::kCloth.Get() == set) return Outcome::AlreadyWorn;
        save::kCloth.Set(set);
        Wear(set, outfit.cloth);
        return Outcome::Changed;
    }
    Pay(outfit.cost);
    // Set 0 has returned above as owned, so the index starts at 0 for set 1; item 27 is set 3 and
    // takes the last event.
    AnalyticsEvent::Send(kOutfitEvents[set - 1]);
    save::ClothOwned(set).Set(true);
    save::kCloth.Set(set);
    Wear(set, outfit.cloth);
    // The outfit stays selected, so its label changes from a price to the one for putting it on.
    gameMoneyText->SetText("换衣服");
    return Outcome::Bought;
}

ShopPanel::Outcome ShopPanel::BuyJetpack(int index) {
    // An owned jetpack is switched to without charge; a new one is paid for and put on at once.
    if (save::JetpackOwned(index).Get()) {
        if (save::kJetpack.Get() == index) return Outcome::AlreadyWorn;
        save::kJetpack.Set(index);
        JetpackChosen();
        return Outcome::Changed;
    }
    Pay(currentItem->cost);
    AnalyticsEvent::Send(kJetpackEvents[index]);
    save::JetpackOwned(index).Set(true);
    save::kJetpack.Set(index);
    JetpackChosen();
    return Outcome::Bought;
}

Sequence ShopPanel::SelectAfterFrame(int id) {
    co_await EndOfFrame();
    OnItemShopClick(id);
}

void ShopPanel::MessageShop(int id) {
    // The text is replaced before the animation starts, so the message does not open with the
    // previous one.
    if (id >= 0 && id < std::ssize(kMessages))
        mesShop->Owner()
            .GetInChildren<Text>(Inactive::Include)
            ->SetText(std::string{kMessages[id]});
    mesShop->Play("Purchase");
}

void ShopPanel::StartCounter() {
    // A count already under way reads the wallet again at each step, so it picks up a new balance
    // by itself. A second one would move the same label twice as fast.
    if (!cash) counter = Start(MoneyCounterIE());
}

Sequence ShopPanel::MoneyCounterIE() {
    cash = true;
    while (uiMoney != Wallet()) {
        // Direction and step are worked out afresh each time, so a purchase in the middle of a
        // count can turn it round.
        const bool up = Wallet() > uiMoney;
        const int step = CounterStep(std::abs(Wallet() - uiMoney), up);
        uiMoney += up ? step : -step;
        money->SetText(std::to_string(uiMoney));
        co_await RealSeconds(kCounterStepSeconds);
    }
    cash = false;
}

}  // namespace Corvane::Shop
