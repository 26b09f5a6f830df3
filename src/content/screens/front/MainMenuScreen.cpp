/*
 * Lays out the main menu on one canvas and the shop and dialogs on a second one above it, then
 * ties their controls to the rules. The menu and settings rules come from the caller, while the
 * shop's rule is created here on the menu's own object. A click either opens a panel directly or
 * calls a rule, and the rules reach the widgets through the fields filled in here. The shop is
 * built first because the column and the offers both need it, and the column's panels must exist
 * before the buttons that open them.
 */
#include "content/screens/front/MainMenuScreen.h"

#include "content/screens/front/Logo.h"
#include "content/screens/front/PrivacyPanel.h"
#include "content/screens/panels/FreeMoneyPanel.h"
#include "content/screens/panels/GameServicesPanels.h"
#include "content/screens/panels/SettingsPanel.h"
#include "content/screens/shop/ShopScreen.h"
#include "content/weapons/Catalogue.h"
#include "game/effects/ButtonScale.h"
#include "game/menus/MenuManager.h"
#include "game/menus/settings/SettingsMenu.h"
#include "platform/ui/ScreenStick.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiMask.h"
#include "services/shop/GunShopMenu.h"

namespace content {
namespace {

using Corvane::MainMenu::GunShopMenu;
using Corvane::MainMenu::MenuManager;
using Corvane::MainMenu::SettingsMenu;

constexpr float kColumnWidth = 400;
// Small buttons are 58 high, so their rows lie 58 + 14 = 72 apart, at -406, -478, -550 and -622.
// Play ends at -300 - 92 = -392, one gap above the first of these rows, and the last row ends at
// -680, the column's full height.
constexpr float kGap = 14;

/// Beneath the rooftop, on a layer that only the shop's camera sees.
constexpr Vec3 kShowroomPlace{0, -60, 0};
// The offers hang under the purse and share its width. They are placed 62 apart, which leaves 10
// between them, so a greater height here needs new positions in AddOffers.
constexpr Vec2 kOfferSize{kPurseSize.x, 52};

/// The panels that the menu's buttons open.
struct Panels {
    Object& settings;
    Object& privacy;
    Object& startOver;
    // Unlike the three roots above, this is a rule and not a panel: the Shop button calls it
    // instead of switching an object on.
    GunShopMenu& shop;
};

Object& AddSettings(UiRect& canvas, SettingsMenu& settings) {
    const Dialog dialog = AddSettingsPanel(canvas, settings);
    // The panel has to be built before this point, because it is given the settings rule to fill
    // and the control pointers are followed here at once.
    settings.graph->onChange.Add(settings, &SettingsMenu::GraphLevel);
    settings.rend->onChange.Add(settings, &SettingsMenu::RenderDistance);
    settings.vehTraf->onChange.Add(settings, &SettingsMenu::TrafficVehicle);
    settings.humTraf->onChange.Add(settings, &SettingsMenu::TrafficPeople);
    settings.sens->onChange.Add(settings, &SettingsMenu::TouchSensitivity);
    settings.music->onChange.Add(settings, &SettingsMenu::MusicVolume);
    settings.SFX->onChange.Add(settings, &SettingsMenu::SFXVolume);
    // Each control reports its own change, so Done has nothing left to apply and just closes the
    // dialog.
    CloseOnClick(dialog.AddOnlyButton({"Done", Icon::Check}), dialog.root);
    return dialog.root;
}

// Neither answer is tied to CloseOnClick. The menu gets the panel's root instead, so what becomes
// of the panel after an answer is decided in its two handlers.
Object& AddPrivacy(UiRect& canvas, MenuManager& menu) {
    const PrivacyPanel panel = AddPrivacyPanel(canvas);
    panel.accept.onClick.Add(menu, &MenuManager::Accept);
    panel.decline.onClick.Add(menu, &MenuManager::Renouncement);
    menu.privacyPanel = panel.root;
    return panel.root;
}

/// One stray tap must not cost the player his game.
Object& AddStartOver(UiRect& canvas, MenuManager& menu) {
    // The 84 is the height of the paragraph below. A longer text needs both numbers raised
    // together, or it runs into the foot with the buttons.
    const Dialog dialog = AddDialog(canvas, "New game", Icon::Flag, {540, 84 + kDialogFootHeight});
    AddParagraph(dialog.body,
                 "Start from the beginning? You lose your money, your weapons and your progress.",
                 {anchor::kTop, {0, 0}, {500, 84}});
    CloseOnClick(dialog.AddBackButton({"Keep my game", Icon::Left}), dialog.root);
    dialog.AddMainButton({"Start over", Icon::Flag, Tone::Danger})
        .onClick.Add(menu, &MenuManager::NewGame);
    return dialog.root;
}

// The purse's button does not open this panel itself: it calls CheckVideo, and the menu holds the
// root, the text and the watch button to work with. Closing needs no rule and is wired directly.
void AddFreeMoney(UiRect& canvas, MenuManager& menu) {
    const FreeMoneyPanel panel = AddFreeMoneyPanel(canvas);
    panel.watch.onClick.Add(menu, &MenuManager::FreeMoneyButton);
    CloseOnClick(panel.close, panel.root);
    menu.panelADFree = panel.root;
    menu.textAD = panel.text;
    menu.watchBtn = panel.watch.Owner();
}

/// The first button breathes, and a streak of light runs over its face every few seconds.
void AddShine(Button& button) {
    constexpr float kPulsePerSecond = 0.12f;
    constexpr Vec2 kStreakSize{34, 150};
    constexpr float kStreakSlantDegrees = -22;
    constexpr float kSweepSeconds = 0.7f;
    UiRect& face = UiRect::Of(*button.Owner().FindChild("Face"));
    UiRect& window = face.AddChild("Shine").Stretch();
    // Over the paint of the face, under its icon and label.
    window.Owner().SetSiblingIndex(0);
    // The mask cuts the streak off at the face's outline. The corner is capped at 0.3 of the
    // height, so a face 92 high gets at most 27.6 and a low one does not get corners rounder than
    // its shape.
    window.Add<UiMask>(std::min(theme::kCardCorner, face.Size().y * 0.3f));
    // The streak starts as far below this holder as it starts to the left, and keeps its height.
    const float reach = (face.Size().x + kStreakSize.x) / 2 + kStreakSize.y / 2;
    // The reach is half the face, half the streak's width and half its length, the last to leave
    // room for the slant. For a face 400 wide it is 217 + 75 = 292, so the streak begins and ends
    // clear of the mask.
    UiRect& holder = window.AddChild("Sweep").PlaceCentre(anchor::kCentre, {0, reach}, {0, 0});
    UiRect& streak = holder.AddChild("Streak").PlaceCentre(anchor::kCentre, {0, 0}, kStreakSize);
    streak.Owner().SetLocalRotation(Euler(0, 0, kStreakSlantDegrees));
    PaintBox(streak, kWhite.WithAlpha(0.32f), kStreakSize.x / 2);

    auto& pulse = button.Owner().Add<ButtonScale>();
    pulse.speedScale = kPulsePerSecond;
    pulse.spark = streak;
    pulse.point = reach;
    pulse.loc = {1, 0, 0};
    // The streak crosses from one reach to the other, twice the reach in all: 584 units in 0.7
    // seconds for a face 400 wide, or about 834 a second. A wider button therefore gets a faster
    // streak and the same sweep time.
    pulse.speedSpark = 2 * reach / kSweepSeconds;
}

// Covers the right half of the canvas. It is added before the purse and the offers, which share
// that half, so that they lie over it and still take their own clicks.
void AddTurningArea(UiRect& canvas) {
    UiRect& area = canvas.AddChild("Turntable").SetAnchors(anchor::kBottom, anchor::kTopRight);
    auto& stick = area.Add<ScreenStick>();
    stick.range = 140;
    stick.keys = ScreenStick::Keys{};
}

void AddColumn(UiRect& canvas, MenuManager& menu, const Panels& panels) {
    UiRect& column =
        canvas.AddChild("Entries").PlaceCentre(anchor::kCentre, {-330, 0}, {kColumnWidth, 680});
    // The logo is wider than the column and sticks out 70 on both sides. At half its width it is
    // 270 high, which leaves 30 above Play.
    AddLogo(column, anchor::kTop, {0, 0}, 540);

    Button& play = AddButton(column, {"Play", Icon::Play, Tone::Main, {Key::Enter}},
                             {anchor::kTop, {0, -300}, {kColumnWidth, 92}});
    play.onClick.Add(menu, &MenuManager::Continue);
    AddShine(play);
    // The menu keeps Play's label so that it can change the wording, and below it keeps the New
    // game button as an object.
    menu.buttonText = LabelOf(play);

    // Two of these and the gap fill the column: 193 + 14 + 193 = 400.
    const Vec2 half{(kColumnWidth - kGap) / 2, 58};
    OpenOnClick(AddButton(column, {"Settings", Icon::Gear}, {anchor::kTopLeft, {0, -406}, half}),
                panels.settings);
    OpenOnClick(AddButton(column, {"Privacy", Icon::Privacy}, {anchor::kTopRight, {0, -406}, half}),
                panels.privacy);
    AddButton(column, {"Exit", Icon::Power}, {anchor::kTopLeft, {0, -478}, half})
        .onClick.Add(menu, &MenuManager::Exit);
    Button& newGame =
        AddButton(column, {"New game", Icon::Flag}, {anchor::kTopRight, {0, -478}, half});
    OpenOnClick(newGame, panels.startOver);
    menu.newGame = newGame.Owner();

    GunShopMenu& shop = panels.shop;
    // Capturing the reference is sound after this function returns, because it refers to the shop
    // component itself and not to the local name.
    AddButton(column, {"Shop", Icon::Bag, Tone::Good, {Key::B}},
              {anchor::kTopLeft, {0, -550}, {kColumnWidth, 58}})
        .onClick.Add(shop, [&shop] { shop.OnOffGunShop(true); });
    const GameServicesButtons services = AddGameServicesButtons(
        column, {anchor::kTopLeft, {0, -622}, half}, {anchor::kTopRight, {0, -622}, half});
    services.achievements.onClick.Add(menu, &MenuManager::OpenAchiv);
    services.leaderboards.onClick.Add(menu, &MenuManager::OpenLeadBoard);
}

/// Under the money: the two offers that go away once they are taken.
void AddOffers(UiRect& canvas, MenuManager& menu, GunShopMenu& shop) {
    Button& noAds = AddButton(canvas, {"No adverts", Icon::Video},
                              {anchor::kTopRight, {-theme::kMargin, -82}, kOfferSize});
    noAds.onClick.Add(menu, &MenuManager::NoAD);
    menu.noAD = noAds.Owner();
    // The group is added here, whereas AddShop fetches the groups that the shop screen's entries
    // already carry. The shop rule thus holds one for the menu and one for the shop screen, for
    // this offer and for the next.
    shop.noAdInMenu = noAds.Owner().Add<UiGroup>();

    Button& everything = AddButton(canvas, {"Everything", Icon::Gift, Tone::Main},
                                   {anchor::kTopRight, {-theme::kMargin, -144}, kOfferSize});
    // Like the shop's own entry, but from the menu: the million goes straight into the purse.
    everything.onClick.Add(shop, [&shop] { shop.UnlockAll(0); });
    shop.unlockInMenu = everything.Owner().Add<UiGroup>();
}

GunShopMenu& AddShop(Scene& scene, UiRect& canvas, MenuManager& menu) {
    // The shop lives on the menu's object and so lasts as long as it does. The click handlers that
    // hold a reference to the shop rely on that.
    auto& shop = menu.Owner().Add<GunShopMenu>();
    shop.scrpbWeapons = Catalogue()->all_weapons;
    shop::Showroom room = shop::AddShowroom(scene, kShowroomPlace);
    const ShopScreen screen = AddShopScreen(canvas, shop, room, menu.skines);
    // Both entries must already carry a UiGroup when the screen is returned, since it is fetched
    // here and not added.
    shop.unlockInShop = screen.unlockEntry.Owner().Get<UiGroup>();
    shop.noAdInShop = screen.noAdEntry.Owner().Get<UiGroup>();
    menu.tipsTarget = screen.tipsTarget;
    menu.itemsTarget = screen.itemsTarget;
    return shop;
}

}  // namespace

void AddMainMenuScreen(Scene& scene, MenuManager& menu, SettingsMenu& settings) {
    UiRect& canvas = AddCanvas(scene, "Main menu");
    UiRect& above = AddCanvas(scene, "Panels", 1);
    AddTurningArea(canvas);
    GunShopMenu& shop = AddShop(scene, above, menu);
    // The shop is given the lower canvas, while its own screen is on the upper one. Whatever it
    // does to the menu's canvas leaves the shop's screen alone.
    shop.menu = canvas.Owner();
    // A braced list is evaluated from left to right, so the three dialogs are created in this
    // order, and all of them before the column is built.
    AddColumn(
        canvas, menu,
        {AddSettings(above, settings), AddPrivacy(above, menu), AddStartOver(above, menu), shop});
    AddOffers(canvas, menu, shop);

    const Purse purse = AddPurse(canvas, Vec2{-theme::kMargin});
    purse.more.onClick.Add(menu, &MenuManager::CheckVideo);
    menu.money = purse.amount;
    AddFreeMoney(above, menu);
    AddGameServicesScreens(above);
    // Added last on the upper canvas, so that it comes after the shop and the dialogs and can
    // cover them.
    menu.stopPanel = AddAdvertBlocker(above);
}

}  // namespace content
