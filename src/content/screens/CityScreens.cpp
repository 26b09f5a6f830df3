/*
 * Builds the city's interface on three canvases, with the HUD lowest, the fades above it and the
 * menus on top. The game's components come in as references, and the helpers store panels and
 * buttons in their fields or connect clicks to their methods. Order matters twice: what is added
 * later to a canvas is drawn over what came before, and some steps read fields that earlier ones
 * filled, as WireShopIcon does with the shop icon. Managers that have no field in the rules are
 * fetched from the hub's object.
 */
#include "content/screens/CityScreens.h"

#include "character/control/InputHandler.h"
#include "character/hud/WeaponUIButton.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/panels/ControlsPanel.h"
#include "content/screens/panels/FreeMoneyPanel.h"
#include "content/screens/panels/GameServicesPanels.h"
#include "content/screens/panels/Panels.h"
#include "content/screens/shop/ShopScreen.h"
#include "game/hub/GameManager.h"
#include "game/map/Minimap.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "game/profile/SaveKeys.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "platform/ui/UiGroup.h"
#include "services/rating/RateGameTimer.h"
#include "services/shop/GunShop.h"

namespace content {
namespace {

using namespace Corvane;

// The order of the canvases.
constexpr int kHudOrder = 0;
// Above the HUD but below the menus, so a fade darkens the game and leaves open panels readable.
constexpr int kFadeOrder = 10;
// The highest of the three, yet under the advert card, whose canvas has order 100.
constexpr int kMenuOrder = 20;

/// Beside the money. It opens the pause menu with the shop over it, once the shop is there.
void AddShopIcon(UiRect& hud, GameMenu& menu) {
    // Set in from the right by the margin, the purse's width and a gap of 10, and as tall as the
    // purse, so the two stand in one row.
    Button& icon = AddIconButton(hud, {"Shop icon", Icon::Bag, Tone::Good},
                                 {anchor::kTopRight,
                                  {-theme::kMargin - kPurseSize.x - 10, -theme::kMargin},
                                  {56, kPurseSize.y}});
    menu.shopIcon = icon.Owner();
}

/// All that the intro hides, in the order in which it is drawn.
void AddHud(UiRect& hud, const CityRules& rules) {
    // Added first, so the overlays lie beneath the rest of the HUD.
    AddViewOverlays(hud, rules);
    AddMinimap(hud, rules);
    AddReadOuts(hud, rules);
    AddShopIcon(hud, rules.menu);
    AddWantedStars(hud, rules);
    AddVehicleHuds(hud, rules);
    AddFootHud(hud, rules);
    AddJetpackHud(hud, rules);
    // Under the messages, which tell him when he cannot pay.
    if (rules.input.partner) AddPartnerPanel(hud, *rules.input.partner);
    AddMissionHud(hud, rules);
    AddJobHud(hud, rules.jobs);
    AddMessages(hud, rules);
    AddDailyGifts(hud, rules.gifts);
    rules.hub.helpPanel = AddWelcomePanel(hud);
    // Despite its name the flag is false on the first visit, hence the negation: the welcome shows
    // then and stays closed later.
    rules.hub.helpPanel->SetActive(!save::kFirstPlay.Get());
    // The profile gets this inner group, while the shop gets the canvas around it. Each thus has
    // its own object to switch, and neither undoes what the other has hidden.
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
    // The clicks go to the menu although the panel itself is stored in the profile, so a change
    // here touches both.
    panel.watch.onClick.Add(menu, &GameMenu::WatchAD);
    panel.close.onClick.Add(menu, &GameMenu::CloseAD);
    profile.panelAD = panel.root;
}

/// Far below the sea, on a layer that only the shop's camera sees.
constexpr Vec3 kShowroomPlace{0, -400, 0};

/// The shop opens over the pause menu, which it needs for the map.
GunShop& AddShop(Scene& scene, UiRect& canvas, const CityRules& rules, Object& hud) {
    auto& shop = scene.Add("Shop").Add<GunShop>();
    // The showroom comes before the screen, which takes it as an argument.
    shop::Showroom room = shop::AddShowroom(scene, kShowroomPlace);
    const ShopScreen screen = AddShopScreen(canvas, shop, room, rules.profile.skines);
    shop.minimap = rules.minimap.Owner();
    shop.canvasUI = hud;
    shop.unlockInShop = screen.unlockEntry.Owner().Get<UiGroup>();
    shop.noAdInShop = screen.noAdEntry.Owner().Get<UiGroup>();
    rules.hub.tipsTarget = screen.tipsTarget;
    rules.hub.itemsTarget = screen.itemsTarget;

    // A weapon that is not owned leads to its page and its entry.
    for (const UIWeapon& slot : rules.profile.weapons) {
        const auto choice = slot.weapUI->Owner().Get<WeaponUIButton>();
        // Matched by ID, so the profile's slots and the shop's entries must use the same numbers.
        // A slot without a WeaponUIButton, or without an entry in the shop, is skipped and gets no
        // link.
        const auto found = screen.weaponButtons.find(slot.ID);
        if (!choice || found == screen.weaponButtons.end()) continue;
        choice->firstBtn = found->second.first;
        choice->shopBtn = found->second.second;
    }
    return shop;
}

void WireShopIcon(GameMenu& menu, GunShop& shop) {
    // The lambda holds references, so the menu and the shop must both live as long as the button
    // can be clicked.
    menu.shopIcon->Get<Button>()->onClick.Add(shop, [&menu, &shop] {
        // The pause menu has to be up first, because the shop opens over it.
        menu.MenuUp();
        shop.OnOffGunShop(true);
    });
}

}  // namespace

void AddCityScreens(Scene& scene, const CityRules& rules) {
    UiRect& hudCanvas = AddCanvas(scene, "HUD", kHudOrder);
    UiRect& hud = hudCanvas.AddChild("Group");
    AddHud(hud, rules);
    UiRect& fades = AddCanvas(scene, "Fade", kFadeOrder);
    AddBoardingFade(fades, rules);
    // Starts both hidden and fully clear, and lies over the boarding fade.
    rules.profile.blackPanel = AddHidden(fades, "Black").Add<Image>(kClear);

    UiRect& menus = AddCanvas(scene, "Menus", kMenuOrder);
    // TPS_UI is dereferenced here, so it must be set before this line.
    AddDialogueBox(menus, *rules.hub.Owner().Get<DialogeSystem>(), *rules.hub.TPS_UI);
    AddMissionPanel(menus, *rules.hub.Owner().Get<MissionDialogManager>());
    AddRetryPanel(menus, rules.profile);
    AddPauseMenu(menus, rules);
    GunShop& shop = AddShop(scene, menus, rules, hudCanvas.Owner());
    // Unlike the icon on the HUD, this button opens the shop without calling MenuUp first.
    rules.menu.shopButton->Get<Button>()->onClick.Add(shop, [&shop] { shop.OnOffGunShop(true); });
    WireShopIcon(rules.menu, shop);
    AddFreeMoney(menus, rules.menu);
    AddDoubleReward(menus, rules.menu, rules.profile);
    AddGameServicesScreens(menus);
    AddRatePanel(menus, *rules.hub.Owner().Get<RateGameTimer>());
    // Added last, so that it covers the other panels on this canvas.
    rules.hub.stopPanel = AddAdvertBlocker(menus);
}

}  // namespace content
