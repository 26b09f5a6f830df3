/*
 * Builds the jetpack's HUD and the boarding buttons, and gathers the HUDs of the other vehicles.
 * Each boarding button sends the hub a number that says what to get into or out of.
 */
#include "character/control/ControlNames.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/PlayControls.h"
#include "game/hub/GameManager.h"

namespace content {
namespace {

using namespace Corvane;

// The values of `GameManager::GetInOut`.
constexpr int kPutJetpackOn = 8;
constexpr int kTakeJetpackOff = 9;

}  // namespace

// These buttons share one place and the F key, so no two should show at once.
Object& AddBoardingButton(UiRect& hud, GameManager& hub, std::string name, Icon icon, int request) {
    Button& button = AddActionButton(hud, {std::move(name), icon, Key::F, kBoardingPosition, 88});
    IconOf(button).SetColor(theme::kAccent);
    // The request is copied, as it is gone once this returns; the hub is held by reference and
    // must outlive the button.
    button.onClick.Add(hub, [&hub, request] { hub.GetInOut(request); });
    return button.Owner();
}

void AddJetpackHud(UiRect& hud, const CityRules& rules) {
    UiRect& root = AddHidden(hud, "Jetpack");
    rules.hub.Jet_UI = root.Owner();
    AddLookPad(root, control::kLookX, control::kLookY);
    AddStick(root);
    AddControl(root, {control::kUp, Icon::Up, Key::Space, {-110, 240}, 112});
    AddControl(root, {control::kDown, Icon::Down, Key::LeftControl, {-110, 100}, 112});
    ScreenButton& boost =
        AddControl(root, {control::kRun, Icon::Boost, Key::LeftShift, {-246, 100}, 92});
    boost.toggles = true;
    rules.hub.btnsForRe.emplace_back(boost);
    // Needs no hiding of its own, since it lies under the hidden root.
    rules.hub.outJet =
        AddBoardingButton(root, rules.hub, "Take jetpack off", Icon::Leave, kTakeJetpackOff);
}

void AddVehicleHuds(UiRect& hud, const CityRules& rules) {
    AddCarHud(hud, rules);
    AddCraftHuds(hud, rules);
}

void AddBoardingButtons(UiRect& hud, const CityRules& rules) {
    GameManager& hub = rules.hub;
    AddGetInCarButton(hud, rules);
    AddGetInCraftButtons(hud, hub);
    hub.getInJetPack = AddBoardingButton(hud, hub, "Put jetpack on", Icon::Jetpack, kPutJetpackOn);
    hub.getInJetPack->SetActive(false);
}

}  // namespace content
