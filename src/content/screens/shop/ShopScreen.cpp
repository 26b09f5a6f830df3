/*
 * Builds the whole shop screen in code and connects it to a ShopPanel, which receives the clicks
 * and gets references to the parts it works with. The fixed parts come first: heading, item list,
 * preview, info, ammunition and buy buttons. Then one pass over the catalogue adds a tab and a
 * page for each group of offers, and an entry and a showroom preview for each offer. A page's
 * position in the catalogue ties its tab to its area, so both must be added in the same order.
 * Most parts that depend on the selection start switched off.
 */
#include "content/screens/shop/ShopScreen.h"

#include "character/hud/CurrentButton.h"
#include "content/screens/theme/Widgets.h"
#include "content/weapons/WeaponIcons.h"
#include "platform/animation/Animator.h"
#include "platform/render/Painter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScreenPad.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiMask.h"
#include "services/shop/ItemTable.h"
#include "services/shop/ShopPanel.h"

namespace content {
namespace {

using Corvane::CurrentButton;
using Corvane::Shop::ShopPanel;
namespace item_id = Corvane::Shop::item_id;
using shop::Offer;
using shop::Page;

// The sheet is laid out at 1280 x 720 and stays in the middle of wider screens.
constexpr float kTop = -104;
// Columns run from left to right: tabs, then the list from 232 to 702, then the pane from 718 to
// 1260 of the sheet's 1280 units.
constexpr Vec2 kTabSize{196, 64};
constexpr float kTabGap = 10;
constexpr float kItemsLeft = 232;
constexpr Vec2 kItemsSize{470, 596};
constexpr float kItemsPadding = 12;
// Four rows fill the list, so the longest page (seven entries) shows whole without scrolling.
constexpr Vec2 kEntrySize{217, 134};
// Two entries and one gap take 444 of the 446 units that the padding leaves across the list.
constexpr float kEntryGap = 10;
constexpr float kPaneLeft = 718;
constexpr float kPaneWidth = 542;
constexpr float kNameHeight = 44;
constexpr float kPreviewHeight = 328;
constexpr float kInfoHeight = 98;
// Two of these fit side by side in the pane, the refill box and the buy button, with 14 units
// between them.
constexpr Vec2 kBottomButtonSize{264, 76};
constexpr float kPurchaseSeconds = 1.6f;

/// A rounded ring that marks what is chosen.
Sprite FrameSprite() {
    // Painted on first use and then shared by every later call.
    static const TexturePtr ring = [] {
        Painter painter{{128, 128}, kWhite.WithAlpha(0)};
        return painter.Box({5, 5}, {118, 118}, 40).Stroke(kWhite, 7).Finish();
    }();
    // The ring's curve ends 45 pixels in, 5 of inset and 40 of radius, so a border of 48 holds the
    // whole corner and only straight edges get stretched.
    return {.texture = ring, .border = 48};
}

/// Stretched, so that it fills whatever entry it is moved onto.
UiRect& AddFrame(UiRect& sheet, std::string name) {
    UiRect& frame = sheet.AddChild(std::move(name));
    // The corner was painted with a radius of 40, so this scale brings it to the radius of the
    // cards that the frame surrounds.
    frame.Add<Image>(FrameSprite(), theme::kAccent).SetBorderScale(theme::kCardCorner / 40);
    return frame;
}

void AddHeading(UiRect& sheet, ShopPanel& shop) {
    AddBadge(sheet, Icon::Bag, {anchor::kTopLeft, {theme::kMargin, -24}, {56, 56}}, theme::kAccent,
             theme::kDeep);
    AddLabel(sheet, "Shop", {anchor::kTopLeft, {92, -28}, {260, 48}}, 38);

    UiRect& purse =
        AddBox(sheet, "Money", {anchor::kTopRight, {-100, -26}, kPurseSize}, theme::kRaised);
    AddIcon(purse, Icon::Coin, {anchor::kLeft, {8, 0}, {34, 34}}, kWhite);
    shop.money = AddLabel(purse, "0", {anchor::kRight, {-14, 0}, {150, 40}}, 26);

    AddIconButton(sheet, {"Close", Icon::Cross, Tone::Plain, {Key::Escape}},
                  {anchor::kTopRight, {-theme::kMargin, -24}, {66, 58}})
        .onClick.Add(shop, [&shop] { shop.OnOffGunShop(false); });
}

Button& AddTab(UiRect& sheet, const Page& page, int index, ShopPanel& shop) {
    // Tabs go down in steps of 74, so the tab with index 2 has its top at -252.
    const float top = kTop - index * (kTabSize.y + kTabGap);
    Button& tab = AddButton(sheet, {page.name, page.icon},
                            {anchor::kTopLeft, {theme::kMargin, top}, kTabSize});
    auto& mark = tab.Owner().Add<CurrentButton>();
    // The index is the page's place in the catalogue, which is also the place of its area among
    // the children of Pages.
    tab.onClick.Add(shop, [&shop, index] { shop.OnPanelItemsClick(index); });
    // Tabs report 1 and entries report 0, so the two kinds of choice stay apart.
    tab.onClick.Add(mark, [&mark] { mark.Current(1); });
    return tab;
}

/// The weapon's picture, or the item's icon on a disc.
void AddEntryPicture(UiRect& card, const Offer& offer) {
    const Spot place{anchor::kTop, {0, -8}, {140, 68}};
    if (offer.look == shop::Look::Weapon) {
        AddArea(card, "Picture", place).Add<Image>(WeaponIcon(offer.variant)).SetKeepAspect();
        return;
    }
    // The test is a range of ids, so any item numbered between these two constants gets the green
    // disc as well. Colours that the offer brings itself take precedence over either disc.
    const Color disc = offer.item->id >= item_id::kMoney2K && offer.item->id <= item_id::kUnlockAll
                           ? theme::kGood
                           : theme::kEdge;
    const auto [badge, ink] = offer.colours.value_or(std::pair{disc, theme::kText});
    AddBadge(card, offer.icon, {anchor::kTop, {0, -8}, {66, 66}}, badge, ink);
    // Lays a second, smaller icon over the badge, 26 units right of its centre, to cross the
    // picture out.
    if (offer.item->id == item_id::kNoAds)
        AddIcon(card, Icon::Cross, {anchor::kTop, {26, -9}, {30, 30}}, theme::kBad);
}

UiRect& AddEntry(UiRect& page, const Offer& offer, int index, ShopPanel& shop) {
    // Fills the rows from left to right: index 5 gives column 1 and row 2, which puts the card at
    // 227, -288.
    const int column = index % 2;
    const int row = index / 2;
    UiRect& card = AddBox(page, offer.item->name,
                          {anchor::kTopLeft,
                           {column * (kEntrySize.x + kEntryGap), -row * (kEntrySize.y + kEntryGap)},
                           kEntrySize},
                          theme::kRaised);
    AddEntryPicture(card, offer);
    AddLabel(card, offer.item->name, {anchor::kBottom, {0, 31}, {kEntrySize.x - 20, 28}}, 21);
    // An item without a cost shows its tagline alone, with no zero and no separating dot.
    const std::string line = offer.item->cost > 0
                                 ? fmt::format("{}  ·  {}", offer.item->cost, offer.tagline)
                                 : offer.tagline;
    AddLabel(card, line, {anchor::kBottom, {0, 8}, {kEntrySize.x - 20, 22}}, theme::kSmallSize,
             theme::kQuietText);
    auto& button = card.Add<Button>();
    button.look = {.normal = kWhite,
                   .hovered = Color{1.08f, 1.08f, 1.12f, 1},
                   .pressed = {0.8f, 0.8f, 0.85f, 1},
                   .pressedScale = 0.97f};
    auto& mark = card.Add<CurrentButton>();
    // The handler keeps a copy of the id because the offer belongs to a catalogue that is gone
    // once AddShopScreen returns.
    const int id = offer.item->id;
    button.onClick.Add(shop, [&shop, id] { shop.OnItemShopClick(id); });
    button.onClick.Add(mark, [&mark] { mark.Current(0); });
    return card;
}

UiRect& AddPage(UiRect& pages, const Page& page) {
    // Rounds up, so that an odd last entry gets a row of its own: 7 offers make 4 rows and a
    // height of 566, which fits the 572 units of the view.
    const int rows = (static_cast<int>(page.offers.size()) + 1) / 2;
    const float height = rows * kEntrySize.y + (rows - 1) * kEntryGap;
    UiRect& area = AddArea(pages, page.name,
                           {anchor::kTop, {0, 0}, {kItemsSize.x - 2 * kItemsPadding, height}});
    // Every page occupies the same place, so all start switched off and showing one means hiding
    // the one before.
    area.Owner().SetActive(false);
    return area;
}

/// The scrolling list of entries, whose pages are the children of the view's first child.
UiRect& AddItemsArea(UiRect& sheet, ShopPanel& shop) {
    UiRect& panel = AddBox(sheet, "Items", {anchor::kTopLeft, {kItemsLeft, kTop}, kItemsSize},
                           theme::kPanel, theme::kPanelCorner);
    shop.panelItem = panel.Owner();
    UiRect& view = panel.AddChild("View").Stretch(kItemsPadding);
    // Cuts off the entries that are scrolled beyond the view, with round corners to match the
    // cards.
    view.Add<UiMask>(theme::kCardCorner);
    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    // Must stay the first child of the view, so add anything else to the view after it.
    return view.AddChild("Pages");
}

// Gives a strip as wide as the right-hand pane. The top is negative and the height runs down from
// it, so the next strip starts below top - height.
Spot InPane(float top, float height) {
    return {anchor::kTopLeft, {kPaneLeft, top}, {kPaneWidth, height}};
}

// Shows the toast for 1.6 seconds: it swells from 0.6 past full size, settles after a quarter of a
// second, and shrinks slightly during the last 0.2 seconds. The tracks find their target by the
// name Toast, which must match the child made in AddPurchaseMessage.
ClipPtr PurchaseClip() {
    return MakeClip({.seconds = kPurchaseSeconds,
                     .tracks = {Track::Active("Toast", {{0, true}, {kPurchaseSeconds, false}}),
                                Track::Scale("Toast", {{0, Vec3{0.6f}},
                                                       {0.15f, Vec3{1.08f}},
                                                       {0.25f, Vec3{1}},
                                                       {kPurchaseSeconds - 0.2f, Vec3{1}},
                                                       {kPurchaseSeconds, Vec3{0.9f}}})}});
}

void AddPurchaseMessage(UiRect& frame, ShopPanel& shop) {
    UiRect& root = frame.AddChild("Message");
    UiRect& toast = AddBox(root, "Toast", {anchor::kCentre, {0, 0}, {330, 72}}, theme::kAccent);
    // The face leaves 3 units of the accent colour visible as a border. Its corner radius is
    // smaller by the same 3, which keeps the border equally thick round the corners.
    PaintBox(toast.AddChild("Face").Stretch(3), theme::kRaised, theme::kCardCorner - 3);
    // Hidden by hand as well, so that the toast doesn't depend on the Idle clip having run.
    toast.Owner().SetActive(false);
    AddBadge(toast, Icon::Check, {anchor::kLeft, {14, 0}, {46, 46}}, theme::kGood, theme::kDeep);
    AddLabel(toast, "", {anchor::kLeft, {74, 0}, {240, 40}}, 26);
    // The resting state holds the toast off until the Purchase state is played.
    const ClipPtr still = MakeClip({.tracks = {Track::Active("Toast", {{0, false}})}});
    // The animator sits on the parent, because its clips switch the toast itself on and off.
    auto& animator = root.Add<Animator>(
        MakeController({.layers = {{.states = {{"Idle", still}, {"Purchase", PurchaseClip()}}}}}));
    // Keeps the message at its 1.6 seconds whatever the game clock does.
    animator.realTime = true;
    shop.mesShop = animator;
}

void AddPreviewFrame(UiRect& sheet, ShopPanel& shop, const shop::Showroom& room) {
    shop.itemName =
        AddLabel(sheet, "", {anchor::kTopLeft, {kPaneLeft + 6, kTop}, {kPaneWidth, kNameHeight}},
                 theme::kTitleSize, theme::kAccent);
    UiRect& frame = AddBox(sheet, "Preview", InPane(kTop - kNameHeight - 4, kPreviewHeight),
                           theme::kEdge, theme::kPanelCorner);
    // The inset of 4 leaves the frame's edge colour showing as a border, and the mask's corner
    // shrinks by the same amount.
    UiRect& picture = frame.AddChild("Picture").Stretch(4);
    picture.Add<UiMask>(theme::kPanelCorner - 4);
    picture.Add<Image>(Sprite{room.picture});
    // This room is the one that AddShopScreen later fills with a preview for each offer, after
    // this call.
    shop::WatchShowroom(picture.Owner(), room);
    // Dragging across the picture turns the item.
    picture.Add<ScreenPad>("CNShopX", "CNShopY").fingerGain = 0.6f;
    UiRect& hint = AddBox(frame, "Hint", {anchor::kBottomRight, {-12, 12}, {118, 40}},
                          theme::kDeep.WithAlpha(0.7f));
    AddIcon(hint, Icon::Left, {anchor::kLeft, {8, 0}, {22, 22}}, theme::kQuietText);
    AddIcon(hint, Icon::Finger, {anchor::kCentre, {0, 0}, {30, 30}}, theme::kText);
    AddIcon(hint, Icon::Right, {anchor::kRight, {-8, 0}, {22, 22}}, theme::kQuietText);
    // Added last, so that the toast lies over the picture and the hint.
    AddPurchaseMessage(frame, shop);
}

// The two parts of a bar that the shop needs separately: the slider for its value and the fill for
// its colour.
struct BarRow {
    Slider& bar;
    Image& fill;
};

BarRow AddBarRow(UiRect& parent, const std::string& name, Icon icon, float top) {
    UiRect& row = AddArea(parent, name, {anchor::kTopLeft, {0, top}, {kPaneWidth, 40}});
    AddIcon(row, icon, {anchor::kLeft, {16, 0}, {26, 26}}, theme::kAccent);
    AddLabel(row, name, {anchor::kLeft, {52, 0}, {170, 30}}, theme::kBodySize);
    AddBox(row, "Groove", {anchor::kLeft, {224, 0}, {300, 22}}, theme::kDeep, 11);
    // Lies 2 units inside the groove on every side, which shows as a dark rim.
    Slider& bar = AddBar(row, "Bar", {anchor::kLeft, {226, 0}, {296, 18}}, theme::kGood);
    // The fill is looked up by name and used unchecked, so AddBar has to keep an image called Fill
    // somewhere below the bar.
    return {bar, *bar.Owner().FindDescendant("Fill")->Get<Image>()};
}

void AddInfo(UiRect& sheet, ShopPanel& shop) {
    // Adds up the parts above: -104 - 44 - 328 - 14 gives -490, which is 10 below the foot of the
    // preview at -480.
    const float top = kTop - kNameHeight - kPreviewHeight - 14;
    UiRect& area = AddBox(sheet, "Info", InPane(top, kInfoHeight), theme::kPanel);
    shop.panelInfo = area.Owner();
    // Description and Bars both fill the same area and would overlap if shown together, so
    // whatever shows one has to hide the other.
    UiRect& info = area.AddChild("Description");
    AddParagraph(info, "", {anchor::kCentre, {0, 0}, {kPaneWidth - 36, kInfoHeight - 14}})
        .SetAlignment(anchor::kLeft);
    UiRect& bars = area.AddChild("Bars");
    const BarRow damage = AddBarRow(bars, "Damage", Icon::Skull, -8);
    // Each row is 40 high, so -8 and -50 leave 2 units between them and end at 90 of the box's 98.
    const BarRow rate = AddBarRow(bars, "Rate of fire", Icon::Fire, -50);
    shop.damageSlider = damage.bar;
    shop.damageColor = damage.fill;
    shop.rateOfFireSlider = rate.bar;
    shop.rofColor = rate.fill;
    // The colours from bad to good, given to the shop beside the fills that they are meant for.
    shop.low = theme::kBad;
    shop.middle = theme::kAccent;
    shop.high = theme::kGood;
}

/// A cartridge drawn from boxes: `length` and `width` in canvas units.
Object& AddRound(UiRect& parent, std::string name, Vec2 size, Color tip) {
    // The area is 60 high, which limits the length: the heavy round of 54 ends at about 59,
    // counting its offset of 4.
    UiRect& round = AddArea(parent, std::move(name), {anchor::kLeft, {20, 0}, {44, 60}});
    // The case reaches 0.7 of the length while the tip starts at 0.62, so the two overlap and no
    // gap shows between them.
    AddBox(round, "Case", {anchor::kBottom, {0, 4}, {size.x, size.y * 0.7f}}, Color::Hex(0xE2B04A),
           size.x * 0.3f);
    AddBox(round, "Tip",
           {anchor::kBottom, {0, 4 + size.y * 0.62f}, {size.x * 0.86f, size.y * 0.4f}}, tip,
           size.x * 0.43f);
    AddBox(round, "Rim", {anchor::kBottom, {0, 2}, {size.x + 4, 6}}, Color::Hex(0xB98428), 3);
    // The three rounds share one place in the refill box, so they start hidden and only one should
    // be switched on at a time.
    round.Owner().SetActive(false);
    return round.Owner();
}

void AddAmmoPanel(UiRect& sheet, ShopPanel& shop) {
    UiRect& panel = AddBox(sheet, "Refill",
                           {anchor::kBottomLeft, {kPaneLeft, theme::kMargin}, kBottomButtonSize},
                           theme::kRaised);
    panel.Owner().SetActive(false);
    shop.ammoPanel = panel.Owner();
    shop.lightImage = AddRound(panel, "Light rounds", {12, 30}, Color::Hex(0xC0703A));
    shop.middleImage = AddRound(panel, "Middle rounds", {14, 46}, Color::Hex(0xB86A36));
    shop.heavyImage = AddRound(panel, "Heavy rounds", {24, 54}, Color::Hex(0x5E6B52));
    AddLabel(panel, "Refill", {anchor::kTopLeft, {76, -8}, {90, 28}}, theme::kSmallSize,
             theme::kQuietText);
    shop.itemsAmmo = AddLabel(panel, "", {anchor::kBottomLeft, {76, 8}, {90, 34}}, 26);
    AddLabel(panel, "You have", {anchor::kTopRight, {-14, -8}, {100, 28}}, theme::kSmallSize,
             theme::kQuietText);
    shop.currentAmmo = AddLabel(panel, "", {anchor::kBottomRight, {-14, 8}, {100, 34}}, 26);
}

// Makes one of several buttons that share a place, the Enter key and the Buy handler. They start
// switched off, and the one that suits the chosen item is to be shown alone, since two would lie
// on top of each other.
Object& AddBottomButton(UiRect& sheet, const ButtonSpec& spec, ShopPanel& shop) {
    Button& button = AddButton(sheet, spec,
                               {anchor::kBottomLeft,
                                {kPaneLeft + kPaneWidth - kBottomButtonSize.x, theme::kMargin},
                                kBottomButtonSize});
    // Buy gets no argument, so what is bought depends on the item that the shop holds as chosen.
    button.onClick.Add(shop, &ShopPanel::Buy);
    button.Owner().SetActive(false);
    return button.Owner();
}

void AddBuyButtons(UiRect& sheet, ShopPanel& shop) {
    shop.buttonBuy = AddBottomButton(sheet, {"Buy", Icon::Bag, Tone::Main, {Key::Enter}}, shop);
    // Money packs and bundles cost nothing: the game gives them away.
    const auto give = [&](std::string label, Icon icon) -> Object& {
        // The six buttons share the name Take and are told apart by their captions and by the
        // fields that hold them.
        return AddBottomButton(sheet, {"Take", icon, Tone::Good, {Key::Enter}, std::move(label)},
                               shop);
    };
    shop.btn2K = give("Take 2,000", Icon::Gift);
    shop.btn5K = give("Take 5,000", Icon::Gift);
    shop.btn10K = give("Take 10,000", Icon::Gift);
    shop.btn100K = give("Take 100,000", Icon::Gift);
    shop.btnNoAD = give("Turn adverts off", Icon::Video);
    shop.btnAll = give("Take it all", Icon::Gift);
}

}  // namespace

ShopScreen AddShopScreen(UiRect& canvas, ShopPanel& shop, shop::Showroom& room,
                         const std::vector<MaterialPtr>& outfits) {
    // The root starts hidden and is handed to the shop as gunShop, so opening the screen means
    // switching that object on.
    UiRect& root = AddHidden(canvas, "Shop");
    root.Add<Panel>();
    root.Add<Image>(theme::kDeep);
    shop.gunShop = root.Owner();
    UiRect& sheet = AddArea(root, "Sheet", {anchor::kCentre, {0, 0}, Canvas::kReferenceSize});

    AddHeading(sheet, shop);
    UiRect& pages = AddItemsArea(sheet, shop);
    AddPreviewFrame(sheet, shop, room);
    AddInfo(sheet, shop);
    AddAmmoPanel(sheet, shop);
    AddBuyButtons(sheet, shop);

    // Filled during the pass below and moved into the result, so that other screens can find a
    // weapon's tab and entry by its id.
    std::map<int, std::pair<Ref<Button>, Ref<Button>>> weaponButtons;
    UiRect* unlockEntry = nullptr;
    UiRect* noAdEntry = nullptr;
    const std::vector<Page> catalogue = shop::ShopPages(outfits);
    // The index goes to the tab's click handler and also sets the order of the areas, so skipping
    // a page for one but not for the other would make tabs open the wrong page.
    for (int index = 0; index < std::ssize(catalogue); ++index) {
        const Page& page = catalogue[index];
        Button& tab = AddTab(sheet, page, index, shop);
        UiRect& area = AddPage(pages, page);
        if (index == shop::kSpecialsPage) {
            shop.donateShop = tab.Owner();
            shop.firstTip_g = tab.Owner();
        }
        if (index == 0) shop.firstTip_a = tab.Owner();
        for (int i = 0; i < std::ssize(page.offers); ++i) {
            const Offer& offer = page.offers[i];
            UiRect& entry = AddEntry(area, offer, i, shop);
            // Items are appended in catalogue order, page by page, each paired with its own
            // preview. A second call with the same shop would append them all again.
            shop.allShopItems.push_back({offer.item, AddPreview(room, offer, outfits)});
            const int id = offer.item->id;
            // The cast gives null for anything but a weapon, so other items stay out of the map.
            // The key is the weapon's own id, not the item's, and a later entry with the same
            // weapon id replaces the earlier one.
            if (const auto* weapon =
                    dynamic_cast<const Corvane::Shop::WeaponShopSrpt*>(offer.item.get()))
                weaponButtons[weapon->weapID] = {tab, *entry.Owner().Get<Button>()};
            // The fields below are picked by item id, not by position, so offers can be reordered
            // within a page without touching this code.
            if (id == 0) shop.firstItem_a = entry.Owner();
            if (id == item_id::kUnlockAll) {
                shop.firstItem_g = entry.Owner();
                unlockEntry = &entry;
            }
            if (id == item_id::kMoney2K) shop.secondItem_g = entry.Owner();
            if (id == item_id::kNoAds) {
                shop.noADItem = entry.Owner();
                noAdEntry = &entry;
            }
        }
    }
    // The catalogue must contain both the unlock-all bundle and the no-ads item, because these
    // pointers are set only when the loop meets them.
    unlockEntry->Add<UiGroup>();
    noAdEntry->Add<UiGroup>();
    // The frames are made after everything else on the sheet. Until they are moved onto a tab or
    // an entry, they fill the sheet itself.
    return {root.Owner(),
            AddFrame(sheet, "Tab frame"),
            AddFrame(sheet, "Item frame"),
            std::move(weaponButtons),
            *unlockEntry,
            *noAdEntry};
}

}  // namespace content
