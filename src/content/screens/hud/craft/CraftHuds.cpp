/*
 * Builds the HUDs of the helicopter, the tank and the boat, the buttons that board them and the
 * fade for boarding. Each HUD is a hidden root that the hub gets a reference to, with its
 * controls, a button to get out and, for the helicopter and the tank, a gauges component that
 * reads the craft from the player's `DriveVehicle`. Controls are tied to the game by their names,
 * so a changed name cuts a control off from whatever looks it up.
 */
#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/hud/craft/CraftGauges.h"
#include "content/screens/hud/craft/CraftIcons.h"
#include "content/screens/theme/PlayControls.h"
#include "content/screens/theme/Widgets.h"
#include "game/hub/GameManager.h"
#include "platform/ui/PointerListener.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/tank/TankController.h"

namespace content {
namespace {

using namespace Corvane;

// The values of `GameManager::GetInOut` that board. The next one leaves.
constexpr int kBoardHelicopter = 2;
constexpr int kBoardTank = 4;
constexpr int kBoardBoat = 6;

constexpr float kHighestShownMetres = 120;

DriveVehicle& DriverOf(const CityRules& rules) {
    // The player's object has to carry a `DriveVehicle` before any HUD here is built, since the
    // result is dereferenced at once.
    return *rules.player.Owner().Get<DriveVehicle>();
}

Object& AddGetOut(UiRect& root, GameManager& hub, int boarding) {
    // Leaving is the value after boarding: 3 for the helicopter, 5 for the tank and 7 for the
    // boat.
    return AddBoardingButton(root, hub, "Get out", Icon::Leave, boarding + 1);
}

Object& AddGetIn(UiRect& hud, GameManager& hub, std::string name, Sprite picture, int boarding) {
    // The icon passed here only gives the button an image, whose sprite is replaced by the picture
    // of the craft.
    Object& button = AddBoardingButton(hud, hub, std::move(name), Icon::Leave, boarding);
    IconOf(*button.Get<Button>()).SetSprite(std::move(picture));
    button.SetActive(false);
    return button;
}

ScreenButton& AddPictured(UiRect& root, const ControlSpec& spec, Sprite picture) {
    ScreenButton& control = AddControl(root, spec);
    IconOf(control).SetSprite(std::move(picture));
    return control;
}

/// At the foot of the screen, `row` places up.
Slider& AddGauge(UiRect& root, std::string name, Sprite picture, Color color, int row) {
    // Row 0 stands at 24 and row 1 at 70. Each is 40 high, which leaves 6 between them.
    UiRect& area = AddArea(root, std::move(name), {anchor::kBottom, {0, 24 + 46 * row}, {280, 40}});
    // The bar takes the right 246 of 280, so the badge, 40 wide at the left, covers its first 6.
    Slider& bar = AddBar(area, "Bar", {anchor::kRight, {0, 0}, {246, 18}}, color);
    UiRect& badge =
        AddBadge(area, Icon::Disc, {anchor::kLeft, {0, 0}, {40, 40}}, theme::kDeep, color);
    badge.Owner().FindChild("Icon")->Get<Image>()->SetSprite(std::move(picture));
    return bar;
}

void AddHeightGauge(UiRect& root, GameManager& hub) {
    UiRect& area =
        AddBox(root, "Height", {anchor::kTopRight, {-theme::kMargin, -84}, {kPurseSize.x, 66}},
               theme::kGlass);
    AddLabel(area, "Height", {anchor::kTopLeft, {14, -8}, {70, 30}}, theme::kSmallSize,
             theme::kQuietText);
    // The hub keeps the number and the bar apart, so both have to be handed to it.
    hub.heightText = AddLabel(area, "0", {anchor::kTopRight, {-36, -4}, {80, 36}}, 30);
    AddLabel(area, "m", {anchor::kTopRight, {-14, -11}, {20, 30}}, theme::kSmallSize,
             theme::kQuietText);
    hub.heightSlider =
        AddBar(area, "Bar", {anchor::kBottom, {0, 9}, {kPurseSize.x - 22, 16}}, theme::kCool)
            .SetRange(0, kHighestShownMetres);
}

/// The left thumb leans it, and the right one works the engine and turns it.
void AddFlightControls(UiRect& root) {
    using enum PressedKeyCode;
    const CraftIcons& icons = SharedCraftIcons();
    const auto name = [](PressedKeyCode code) {
        // The value of the enum is the index into `kKeyCodes`, so the table has to keep the order
        // of the enum.
        return std::string{kKeyCodes[static_cast<int>(code)]};
    };
    const auto lean = [&](PressedKeyCode code, Icon icon, Key key, Vec2 way) {
        // The four buttons form a cross around (170, 172): up lies at (170, 264) and left at (78,
        // 172).
        AddControl(root,
                   {name(code), icon, key, Vec2{170, 172} + way * 92.0f, 104, anchor::kBottomLeft});
    };
    lean(ForwardPressed, Icon::Up, Key::W, {0, 1});
    lean(BackPressed, Icon::Down, Key::S, {0, -1});
    lean(LeftPressed, Icon::Left, Key::A, {-1, 0});
    lean(RightPressed, Icon::Right, Key::D, {1, 0});
    // These four form the same cross on the right, around (-170, 172). The icons in the specs are
    // replaced by the pictures.
    AddPictured(root, {name(SpeedUpPressed), Icon::Up, Key::Space, {-170, 264}, 112}, icons.climb);
    AddPictured(root, {name(SpeedDownPressed), Icon::Down, Key::LeftControl, {-170, 80}, 112},
                icons.sink);
    AddPictured(root, {name(TurnLeftPressed), Icon::Left, Key::Q, {-266, 172}, 96}, icons.turnLeft);
    AddPictured(root, {name(TurnRightPressed), Icon::Right, Key::E, {-74, 172}, 96},
                icons.turnRight);
}

void AddHelicopterHud(UiRect& hud, const CityRules& rules) {
    GameManager& hub = rules.hub;
    UiRect& root = AddHidden(hud, "Helicopter");
    hub.Heli_UI = root.Owner();
    // The look area comes before the controls, so that they lie over it and it gets the drags
    // beside them.
    auto& drags = AddLookArea(root).Add<PointerListener>();
    drags.followsMouse = true;
    // `vehicleCamera` has to be set in the hub by now, as it is dereferenced here.
    drags.onDrag.Add(*hub.vehicleCamera, &VehicleCamera::OnDrag);
    AddFlightControls(root);
    AddHeightGauge(root, hub);
    hub.outHeli = AddGetOut(root, hub, kBoardHelicopter);

    auto& gauges = root.Add<HelicopterGauges>();
    gauges.driver = DriverOf(rules);
    gauges.health = AddGauge(root, "Health", SharedCraftIcons().helicopter, theme::kGood, 0);
    gauges.engine = AddGauge(root, "Engine", SharedCraftIcons().rotor, theme::kAccent, 1);
    // Found by the name that `AddFlightControls` took from `kKeyCodes`, so the controls have to
    // exist already and the two names have to agree. The search starts at this root because the
    // boat's HUD has an "HDown" of its own.
    gauges.slowEngine = root.Owner().FindChild("HDown")->Get<ScreenButton>();
}

void AddTankHud(UiRect& hud, const CityRules& rules) {
    using namespace control;
    using std::string;
    const CraftIcons& icons = SharedCraftIcons();
    UiRect& root = AddHidden(hud, "Tank");
    rules.hub.Tank_UI = root.Owner();
    ScreenPad& turret = AddLookPad(root, string{kTankTurret}, string{kTankGun});
    AddStick(root, string{kTankSteer}, string{kTankThrottle});
    // The fire button passes its drags to the turret's pad, so the thumb that fires can go on
    // aiming.
    AddControl(root, {string{kTankFire}, Icon::Fire, Key::MouseLeft, {-130, 130}, 150}).dragPad =
        turret;
    ScreenButton& zoom = AddControl(root, {kAim, Icon::Aim, Key::MouseRight, {-280, 92}, 96});
    // One press turns the zoom on and the next turns it off, so no finger is needed to hold it.
    zoom.toggles = true;
    rules.hub.outTank = AddGetOut(root, rules.hub, kBoardTank);

    UiRect& sight = AddArea(root, "Sight", {anchor::kCentre, {0, 0}, {72, 72}});
    sight.Add<Image>(icons.sight);
    DriverOf(rules).tankAim = sight;
    // Seen from above the gun, a shell 50 m out is this far below one 100 m out.
    DriverOf(rules).heightAim = -20;
    // The same drop, 2.6 times as large in the zoomed view.
    DriverOf(rules).heightAimZoom = -52;

    auto& gauges = root.Add<TankGauges>();
    gauges.driver = DriverOf(rules);
    gauges.health = AddGauge(root, "Health", icons.tank, theme::kGood, 0);
    gauges.switchGun =
        AddControl(root, {string{kTankSwitchGun}, Icon::Reload, Key::Tab, {-90, 284}, 92});
    // `IconOf` needs the button, so `switchGun` has to be set first.
    gauges.gunIcon = IconOf(*gauges.switchGun);
    // `TankGauges` picks from these by `CurrentWeapon`: 0 is the cannon and 1 the quick gun.
    gauges.guns = {icons.cannon, icons.quickGun};
}

void AddBoatHud(UiRect& hud, GameManager& hub) {
    UiRect& root = AddHidden(hud, "Boat");
    hub.Boat_UI = root.Owner();
    // Nothing is dragged here, but the mouse stays captured as in all other play.
    AddLookArea(root).Add<PointerListener>().followsMouse = true;
    AddControl(root, {"HLeft", Icon::Left, Key::A, {104, 108}, 140, anchor::kBottomLeft});
    AddControl(root, {"HRight", Icon::Right, Key::D, {260, 108}, 140, anchor::kBottomLeft});
    IconOf(AddControl(root, {"HUp", Icon::Up, Key::W, {-100, 112}, 148})).SetColor(theme::kGood);
    IconOf(AddControl(root, {"HDown", Icon::Down, Key::S, {-248, 96}, 116})).SetColor(theme::kBad);
    hub.outBoat = AddGetOut(root, hub, kBoardBoat);
}

}  // namespace

void AddCraftHuds(UiRect& hud, const CityRules& rules) {
    AddHelicopterHud(hud, rules);
    AddTankHud(hud, rules);
    AddBoatHud(hud, rules.hub);
}

// These sit outside the hidden craft HUDs, because they are needed before the player is in a
// craft.
void AddGetInCraftButtons(UiRect& hud, GameManager& hub) {
    const CraftIcons& icons = SharedCraftIcons();
    hub.getInHelic = AddGetIn(hud, hub, "Get in helicopter", icons.helicopter, kBoardHelicopter);
    hub.getInTank = AddGetIn(hud, hub, "Get in tank", icons.tank, kBoardTank);
    hub.getInBoat = AddGetIn(hud, hub, "Get in boat", icons.boat, kBoardBoat);
}

void AddBoardingFade(UiRect& canvas, const CityRules& rules) {
    // The image starts clear, and the driver component gets it to work the fade.
    DriverOf(rules).blackPanel = AddHidden(canvas, "Boarding fade").Add<Image>(kClear);
}

}  // namespace content
