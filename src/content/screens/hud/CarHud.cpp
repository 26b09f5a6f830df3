/*
 * Builds the controls and gauges for driving, with the button for getting in kept apart from the
 * rest. Held controls pass a value to the hub through relays, and clicks ask it to board or leave.
 * In the other direction, the hub, the driver and the dashboard receive the widgets that they
 * update or switch. The car's root starts hidden and is handed to the hub, while the button for
 * getting in sits outside it because it is needed on foot. The hub's camera and the player's
 * DriveVehicle must exist before the car's part is built.
 */
#include "character/body/StatesManager.h"
#include "character/control/ControlNames.h"
#include "content/screens/hud/Dashboard.h"
#include "content/screens/hud/DashboardArt.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/PlayControls.h"
#include "game/hub/GameManager.h"
#include "game/menus/GameUI.h"
#include "platform/ui/PointerListener.h"
#include "vehicles/boarding/DriveVehicle.h"
#include "vehicles/camera/VehicleCamera.h"
#include "vehicles/damage/CarHP.h"

namespace content {
namespace {

using namespace Corvane;

// The values of `GameManager::GetInOut`.
constexpr int kGetIn = 0;
// Both requests go through the same method of the hub, so these numbers must match what it
// expects.
constexpr int kGetOut = 1;

constexpr float kDialSize = 156;
/// The gauges' needle swings about this angle, anticlockwise from straight up.
constexpr float kNeedleMiddleDegrees = 43;

/// A control that gives `held` to one of the hub's relays while it is down.
template <class Value>
Button& AddRelay(UiRect& hud, GameManager& hub, const ControlSpec& spec,
                 void (GameManager::*relay)(Value), Value held) {
    // `Value` is deduced from the relay and from `held` alike, so the literal must have the
    // relay's exact type: -1.0f compiles for a float, and -1 does not.
    Button& button = AddActionButton(hud, spec);
    button.onHold.Add(hub, [&hub, relay, held] { (hub.*relay)(held); });
    // Letting go sends the type's zero, 0.0f or false, so a relay has to take that as its neutral
    // state. The method pointer and the value are copied into the handlers, as the parameters are
    // gone by the time they run.
    button.onRelease.Add(hub, [&hub, relay] { (hub.*relay)(Value{}); });
    return button;
}

void AddSteering(UiRect& hud, GameManager& hub) {
    constexpr float kDiameter = 140;
    AddRelay(hud, hub,
             {"Steer left", Icon::Left, Key::A, {104, 108}, kDiameter, anchor::kBottomLeft},
             &GameManager::VehicleSteer, -1.0f);
    AddRelay(hud, hub,
             {"Steer right", Icon::Right, Key::D, {260, 108}, kDiameter, anchor::kBottomLeft},
             &GameManager::VehicleSteer, 1.0f);
}

void AddPedals(UiRect& hud, GameManager& hub) {
    const DashboardArt& art = SharedDashboardArt();
    IconOf(AddRelay(hud, hub, {"Accelerator", Icon::Up, Key::W, {-100, 112}, 148},
                    &GameManager::VehicleAccelForward, 1.0f))
        .SetSprite(art.accelerator)
        .SetColor(theme::kGood);
    IconOf(AddRelay(hud, hub, {"Brake", Icon::Down, Key::S, {-248, 96}, 116},
                    &GameManager::VehicleAccelBack, -1.0f))
        .SetSprite(art.brake)
        .SetColor(theme::kBad);
    IconOf(AddRelay(hud, hub, {"Hand brake", Icon::Down, Key::Space, {-214, 226}, 92},
                    &GameManager::VehicleHandBrake, true))
        .SetSprite(art.handBrake);
}

void AddPoliceLightButton(UiRect& hud, DriveVehicle& driver) {
    Button& button = AddActionButton(hud, {"Police light", Icon::Star, Key::L, {-176, 420}, 80});
    IconOf(button).SetSprite(SharedDashboardArt().siren).SetColor(theme::kCool);
    button.onClick.Add(driver, &DriveVehicle::LightOffOn);
    // The driver gets the button before it is switched off, and holds it from then on to show it
    // when it is wanted.
    driver.migalkaBtn = button.Owner();
    driver.migalkaBtn->SetActive(false);
}

GameUI::VehicleUI AddDial(UiRect& cluster) {
    const DashboardArt& art = SharedDashboardArt();
    const Spot whole{anchor::kCentre, {0, 0}, Vec2{kDialSize}};
    UiRect& dial = AddArea(cluster, "Dial", whole);
    dial.Add<Image>(art.dial);
    UiRect& scale = AddArea(dial, "Scale", whole);
    // Turns the needle's frame back by the middle of its swing. A needle set to 43 degrees within
    // this frame then points at 43 - 43 = 0, straight up. The labels hang on the dial itself and
    // stay level.
    scale.Owner().SetLocalEuler({0, 0, -kNeedleMiddleDegrees});
    AddLabel(dial, "km/h", {anchor::kCentre, {0, -20}, {60, 20}}, 15, theme::kQuietText);
    return {
        .tachometerNeedle = AddArea(scale, "Needle", whole).Add<Image>(art.needle, theme::kAccent),
        .speedText = AddLabel(dial, "0", {anchor::kCentre, {0, 7}, {74, 46}}, 38),
        .gearText = AddLabel(dial, "N", {anchor::kCentre, {0, -52}, {40, 32}}, 26)};
}

/// A strip with an icon, above the dial. Returns what fills it.
Image& AddStrip(UiRect& cluster, std::string name, Icon icon, float height, Color color) {
    UiRect& strip = AddBox(cluster, std::move(name), {anchor::kTop, {0, height}, {kDialSize, 26}},
                           theme::kGlass, 13);
    AddIcon(strip, icon, {anchor::kLeft, {8, 0}, {20, 20}});
    // The bar is 156 - 46 = 110 wide and ends 12 from the right, so it starts at 34, clear of the
    // icon that ends at 28. Track and fill share this spot, and the track shows where the fill has
    // run out.
    const Spot bar{anchor::kRight, {-12, 0}, {kDialSize - 46, 10}};
    AddArea(strip, "Track", bar).Add<Image>(theme::kRaised);
    return AddArea(strip, "Fill", bar).Add<Image>(color).SetFill(Image::Fill::FromLeft);
}

// The nitro button is passed in because the dashboard treats it and the nitro strip as one set of
// parts, so it has to be built before the gauges.
void AddGauges(UiRect& hud, const CityRules& rules, Object& nitroButton) {
    UiRect& cluster = AddArea(hud, "Gauges", {anchor::kBottomRight, {-326, 18}, Vec2{kDialSize}});
    auto& dashboard = cluster.Add<Dashboard>();
    dashboard.player = rules.player.Owner();
    dashboard.gauges = cluster.Add<GameUI>();
    dashboard.gauges->vehicleUI = AddDial(cluster);
    dashboard.health = cluster.Add<CarHP>();
    dashboard.health->hp = AddStrip(cluster, "Vehicle health", Icon::Car, 32, theme::kGood);
    // The strips are 26 high and 30 apart, which leaves 4 between them.
    dashboard.nitroLeft = AddStrip(cluster, "Nitro left", Icon::Boost, 62, theme::kCool);
    // The strip returned its fill, so the parent is the whole strip with icon and track.
    dashboard.nitroParts = {nitroButton, dashboard.nitroLeft->Owner().Parent()};

    // The hub shows the gauges of a bike too, and has no others to show them on.
    rules.hub.tachometerNeedle = dashboard.gauges->vehicleUI.tachometerNeedle;
    rules.hub.speedText = dashboard.gauges->vehicleUI.speedText;
    rules.hub.gearText = dashboard.gauges->vehicleUI.gearText;
}

Button& AddRequest(UiRect& hud, GameManager& hub, std::string name, int request) {
    // Getting in and getting out share one place and one key, so just one of the two buttons
    // should be showing at a time.
    Button& button =
        AddActionButton(hud, {std::move(name), Icon::Leave, Key::F, kBoardingPosition, 88});
    IconOf(button).SetColor(theme::kAccent);
    button.onClick.Add(hub, [&hub, request] { hub.GetInOut(request); });
    return button;
}

}  // namespace

void AddCarHud(UiRect& hud, const CityRules& rules) {
    GameManager& hub = rules.hub;
    UiRect& root = AddHidden(hud, "Car");
    hub.Car_UI = root.Owner();
    // A car's camera reads the pad's axes, and a bike's is told of each drag.
    auto& drags = AddLookPad(root, control::kLookX, control::kLookY).Owner().Add<PointerListener>();
    drags.followsMouse = true;
    // The hub must have its vehicle camera by now, since the pointer is followed here and not when
    // the drag comes.
    drags.onDrag.Add(*hub.vehicleCamera, &VehicleCamera::OnDrag);
    AddSteering(root, hub);
    AddPedals(root, hub);
    Button& nitro = AddRelay(root, hub, {"Nitro", Icon::Boost, Key::LeftShift, {-90, 262}, 96},
                             &GameManager::VehicleShift, true);
    IconOf(nitro).SetColor(theme::kCool);
    AddGauges(root, rules, nitro.Owner());
    // The player's object must carry a DriveVehicle, as the result is used without a check for
    // null.
    AddPoliceLightButton(root, *rules.player.Owner().Get<DriveVehicle>());
    hub.outVeh = AddRequest(root, hub, "Get out", kGetOut).Owner();
}

void AddGetInCarButton(UiRect& hud, const CityRules& rules) {
    Button& button = AddRequest(hud, rules.hub, "Get in car", kGetIn);
    IconOf(button).SetSprite(SharedDashboardArt().steeringWheel);
    rules.hub.getInVehicle = button.Owner();
    // Hidden until something switches it on through the hub's pointer, which is set first for that
    // reason.
    rules.hub.getInVehicle->SetActive(false);
}

}  // namespace content
