#include "content/screens/CityScreens.h"

#include "character/control/InputHandler.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/panels/ControlsPanel.h"
#include "content/screens/panels/FreeMoneyPanel.h"
#include "content/screens/panels/Panels.h"
#include "game/hub/GameManager.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"

namespace content {
namespace {

using namespace Corvane;

// The order of the canvases.
constexpr int kHudOrder = 0;
constexpr int kFadeOrder = 10;
constexpr int kMenuOrder = 20;

/// All that the intro hides, in the order in which it is drawn.
void AddHud(UiRect& hud, const CityRules& rules) {
    AddViewOverlays(hud, rules);
    AddMinimap(hud, rules);
    AddReadOuts(hud, rules);
    AddWantedStars(hud, rules);
    AddVehicleHuds(hud, rules);
    AddFootHud(hud, rules);
    AddJetpackHud(hud, rules);
    // Under the messages, which tell him when he cannot pay.
    if (rules.input.partner) AddPartnerPanel(hud, *rules.input.partner);
    AddMissionHud(hud, rules);
    AddMessages(hud, rules);
    AddDailyGifts(hud, rules.gifts);
    rules.hub.helpPanel = AddWelcomePanel(hud);
    rules.hub.helpPanel->SetActive(!save::kFirstPlay.Get());
    rules.profile.groupUI = hud.Owner();
}

void AddFreeMoney(UiRect& canvas, GameMenu& menu) {
    const FreeMoneyPanel panel = AddFreeMoneyPanel(canvas);
    panel.watch.onClick.Add(menu, &GameMenu::FreeMoney);
    panel.close.onClick.Add(menu, &GameMenu::CloseFreePanel);
    menu.panelADFree = panel.root;
    menu.textAD = panel.text;
    menu.watchBtn = panel.watch.Owner();
}

void AddDoubleReward(UiRect& canvas, GameMenu& menu, PlayerManager& profile) {
    const DoubleRewardPanel panel = AddDoubleRewardPanel(canvas);
    panel.watch.onClick.Add(menu, &GameMenu::WatchAD);
    panel.close.onClick.Add(menu, &GameMenu::CloseAD);
    profile.panelAD = panel.root;
}

}  // namespace

void AddCityScreens(Scene& scene, const CityRules& rules) {
    AddHud(AddCanvas(scene, "HUD", kHudOrder).AddChild("Group"), rules);
    UiRect& fades = AddCanvas(scene, "Fade", kFadeOrder);
    AddBoardingFade(fades, rules);
    rules.profile.blackPanel = AddHidden(fades, "Black").Add<Image>(kClear);

    UiRect& menus = AddCanvas(scene, "Menus", kMenuOrder);
    AddDialogueBox(menus, *rules.hub.Owner().Get<DialogeSystem>());
    AddMissionPanel(menus, *rules.hub.Owner().Get<MissionDialogManager>());
    AddRetryPanel(menus, rules.profile);
    AddPauseMenu(menus, rules);
    AddFreeMoney(menus, rules.menu);
    AddDoubleReward(menus, rules.menu, rules.profile);
    rules.hub.stopPanel = AddAdvertBlocker(menus);
}

}  // namespace content
