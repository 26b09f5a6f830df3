/*
 * Adds the purse, whose "more" button opens the video offer through the menu, and the stamina and
 * boost bars, and gives the profile what it has to update.
 */
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Widgets.h"
#include "game/menus/GameMenu.h"
#include "game/profile/PlayerManager.h"
#include "platform/ui/UiGroup.h"

namespace content {
namespace {

using namespace Corvane;

// Starts hidden. The result carries the group over the whole bar and the slider within it.
Sprint AddSprintBar(UiRect& hud, const std::string& name, Icon icon, Color color, float height) {
    UiRect& root = AddArea(hud, name, {anchor::kBottom, {0, height}, {280, 32}});
    root.Owner().SetActive(false);
    Slider& bar = AddBar(root, "Bar", {anchor::kRight, {0, 0}, {252, 16}}, color);
    AddBadge(root, icon, {anchor::kLeft, {0, 0}, {32, 32}}, theme::kDeep, color);
    return {.canvasSp = root.Add<UiGroup>(), .sliderSp = bar};
}

}  // namespace

void AddReadOuts(UiRect& hud, const CityRules& rules) {
    const Purse purse = AddPurse(hud, Vec2{-theme::kMargin});
    purse.more.onClick.Add(rules.menu, &GameMenu::CheckVideo);
    rules.profile.moneyText = purse.amount;

    // Each bar is 32 high, so stamina spans 28 to 60 and boost starts at 64.
    rules.profile.sprintUI = AddSprintBar(hud, "Stamina", Icon::Bolt, theme::kAccent, 28);
    rules.profile.boostUI = AddSprintBar(hud, "Boost", Icon::Boost, palette::kOrange, 64);
}

}  // namespace content
