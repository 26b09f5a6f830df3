/*
 * Builds the pause menu as one hidden root. A centred sheet holds the big map and a column of
 * entries, and the controls, settings and exit dialogs are children of the same root, so hiding
 * the menu hides them too. Clicks go to `GameMenu`, `Settings` and `PlayerManager`, and the
 * objects that those must show or hide are stored in their fields. The controls dialog is made
 * before the column, because an entry there opens it.
 */
#include "content/screens/front/Logo.h"
#include "content/screens/panels/ControlsPanel.h"
#include "content/screens/panels/GameServicesPanels.h"
#include "content/screens/panels/Panels.h"
#include "content/screens/panels/SettingsPanel.h"
#include "game/menus/GameMenu.h"
#include "game/menus/settings/Settings.h"
#include "game/profile/PlayerManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"

namespace content {
namespace {

using namespace Corvane;

constexpr float kColumnWidth = 290;
constexpr float kLogoWidth = 250;
constexpr float kResumeHeight = 76;
constexpr float kEntryHeight = 56;
constexpr float kGap = 10;

/// The entries are counted upwards from the resume button. A half entry sits at one side.
Spot EntrySpot(int place, Vec2 side = anchor::kBottom) {
    // Place 0 starts at 76 + 20 = 96, and each further place is 66 higher, so place 6 starts at
    // 492.
    const float bottom = kResumeHeight + 2 * kGap + place * (kEntryHeight + kGap);
    // `side` also decides the width: the default takes all 290, and any other side takes (290 -
    // 10) / 2 = 140, so two halves leave one gap between them.
    const float width = side == anchor::kBottom ? kColumnWidth : (kColumnWidth - kGap) / 2;
    return {side, {0, bottom}, {width, kEntryHeight}};
}

Button& AddEntry(UiRect& column, int place, const ButtonSpec& spec) {
    return AddButton(column, spec, EntrySpot(place));
}

// `AddSettingsPanel` has to come first, since the three controls used below are read from fields
// of `settings`. Cancel and Save only call `Settings`; neither is given a closing handler here.
void AddSettings(UiRect& menu, Settings& settings) {
    const Dialog dialog = AddSettingsPanel(menu, settings);
    settings.settings = dialog.root;
    // These three report while the player is still adjusting them, before Save or Cancel is
    // pressed.
    settings.sens->onChange.Add(settings, &Settings::TouchSensitivity);
    settings.music->onChange.Add(settings, &Settings::MusicVolume);
    settings.SFX->onChange.Add(settings, &Settings::SFXVolume);
    dialog.AddBackButton({"Cancel", Icon::Cross}).onClick.Add(settings, &Settings::Cancel);
    dialog.AddMainButton({"Save", Icon::Check}).onClick.Add(settings, &Settings::SaveChange);
}

// Returns the root, so that the column's Controls entry can open it.
Object& AddControls(UiRect& menu) {
    const Dialog dialog = AddControlsPanel(menu);
    CloseOnClick(dialog.AddOnlyButton({"Got it", Icon::Check}), dialog.root);
    return dialog.root;
}

// One dialog serves both ways out, to the main menu and out of the game. It therefore has two main
// buttons, and the menu is given both, along with the title, so that it can suit them to the entry
// that was pressed.
void AddExitConfirmation(UiRect& parent, GameMenu& menu) {
    const Dialog dialog = AddDialog(parent, "Exit", Icon::Leave, {540, 84 + kDialogFootHeight});
    AddParagraph(
        dialog.body,
        "Leave the city? The game saves when you pause, unless you are wanted or on a mission.",
        {anchor::kTop, {0, 0}, {520, 84}});
    CloseOnClick(dialog.AddBackButton({"Stay", Icon::Left}), dialog.root);
    Button& quit = dialog.AddMainButton({"Quit", Icon::Power, Tone::Danger});
    quit.onClick.Add(menu, &GameMenu::Exit);
    Button& leave = dialog.AddMainButton({"Leave", Icon::Home});
    leave.onClick.Add(menu, &GameMenu::MainMenu);

    menu.exitPanel = dialog.root;
    menu.textExit = dialog.title;
    menu.exitBtn = quit.Owner();
    menu.menuBtn = leave.Owner();
}

void AddColumn(UiRect& sheet, const CityRules& rules, Object& controls) {
    // `rules` is const, but the menu in it is reached by reference, so its fields can still be
    // set.
    GameMenu& menu = rules.menu;
    const float height = Canvas::kReferenceSize.y - 2 * theme::kMargin;
    UiRect& column =
        AddArea(sheet, "Entries", {anchor::kRight, {-theme::kMargin, 0}, {kColumnWidth, height}});
    AddLogo(column, anchor::kTop, {0, 0}, kLogoWidth);

    // Anchored to the foot of the column. `EntrySpot` leaves room for its height, so the two must
    // use the same constant.
    AddButton(column, {"Resume", Icon::Play, Tone::Main, {Key::Enter, Key::Escape, Key::M}},
              {anchor::kBottom, {0, 0}, {kColumnWidth, kResumeHeight}})
        .onClick.Add(menu, &GameMenu::MenuDown);
    // A lambda, because `OpenExitMenu` needs an argument: true from Exit, and false from Main menu
    // below.
    AddEntry(column, 0, {"Exit", Icon::Power}).onClick.Add(menu, [&menu] {
        menu.OpenExitMenu(true);
    });
    AddEntry(column, 1, {"Main menu", Icon::Home}).onClick.Add(menu, [&menu] {
        menu.OpenExitMenu(false);
    });
    OpenOnClick(AddEntry(column, 2, {"Controls", Icon::Help}), controls);
    AddEntry(column, 3, {"Settings", Icon::Gear})
        .onClick.Add(rules.settings, &Settings::OpenSettings);
    AddEntry(column, 4, {"Free money", Icon::Video}).onClick.Add(menu, &GameMenu::CheckVideo);
    // Both take place 6, one at each side, and so share a single row.
    const GameServicesButtons services = AddGameServicesButtons(
        column, EntrySpot(6, anchor::kBottomLeft), EntrySpot(6, anchor::kBottomRight));
    services.achievements.onClick.Add(menu, &GameMenu::OpenAchiv);
    services.leaderboards.onClick.Add(menu, &GameMenu::OpenLeadBoard);
    // Only at peace, and never with the button below, which is only for a mission.
    Button& shop = AddEntry(column, 5, {"Shop", Icon::Bag, Tone::Good});
    menu.shopButton = shop.Owner();
    // Only while a mission runs.
    Button& giveUp = AddEntry(column, 5, {"Give up", Icon::Flag, Tone::Danger});
    giveUp.onClick.Add(rules.profile, &PlayerManager::RefuseMission);
    menu.refuseButton = giveUp.Owner();
    // It lies on the same place as the shop button, so it starts switched off.
    giveUp.Owner().SetActive(false);
}

}  // namespace

// The root's dark image lies behind everything, and the sheet keeps the reference size in the
// middle of it.
void AddPauseMenu(UiRect& canvas, const CityRules& rules) {
    UiRect& root = AddHidden(canvas, "Pause menu");
    root.Add<Panel>();
    root.Add<Image>(theme::kDeep);
    rules.menu.menu_UI = root.Owner();

    UiRect& sheet = AddArea(root, "Sheet", {anchor::kCentre, {0, 0}, Canvas::kReferenceSize});
    AddBigMap(sheet, rules);
    // The dialogs join the root after the sheet, and so lie over the map and the entries when they
    // open.
    AddColumn(sheet, rules, AddControls(root));
    AddSettings(root, rules.settings);
    AddExitConfirmation(root, rules.menu);
}

}  // namespace content
