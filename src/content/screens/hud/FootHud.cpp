/*
 * Builds the HUD for walking under one root and hands its pieces to the hub, the camera and the
 * profile, which keep them to show, hide or change later. The order of calls matters: the look pad
 * goes in first, beneath the buttons, and the weapon selector last, so that its open panel covers
 * them.
 */
#include "character/control/CameraHandler.h"
#include "character/control/ControlNames.h"
#include "character/control/InputHandler.h"
#include "character/hud/Crosshair.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/PlayControls.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"

namespace content {
namespace {

using namespace Corvane;

// Both the size the crosshair is built at and the default it is given, so the two agree.
constexpr Vec2 kRestingSpread{60, 60};

void AddMark(UiRect& parent, Vec2 place, Vec2 size) {
    // The dark box is 2 larger than asked and the white core is inset by 1, so the core has the
    // asked size inside a thin rim.
    UiRect& mark = parent.AddChild("Mark").PlaceCentre(place, {0, 0}, size + 2.0f);
    PaintBox(mark, theme::kDeep.WithAlpha(0.8f));
    PaintBox(mark.AddChild("Core").Stretch(1), kWhite);
}

Object& AddCrosshair(UiRect& hud, const InputHandler& input) {
    UiRect& cross = AddArea(hud, "Crosshair", {anchor::kCentre, {0, 0}, kRestingSpread});
    AddMark(cross, anchor::kCentre, {6, 6});
    // Placed by shares of the area, so the marks move apart when it grows: 13.2 from the centre at
    // a width of 60, 26.4 at 120.
    for (const float side : {0.28f, 0.72f}) {
        AddMark(cross, {side, 0.5f}, {14, 4});
        AddMark(cross, {0.5f, side}, {4, 14});
    }
    // On the HUD itself, so that the spread relaxes behind the scope too.
    auto& crosshair = hud.Add<Crosshair>();
    crosshair.cross = cross;
    crosshair.targetSpread = input.p_references.targetSpread;
    crosshair.defaultSpread = kRestingSpread;
    return cross.Owner();
}

}  // namespace

void AddFootHud(UiRect& hud, const CityRules& rules) {
    UiRect& root = hud.AddChild("On foot");
    ScreenPad& pad = AddLookPad(root, control::kLookX, control::kLookY);
    rules.hub.TPS_UI = root.Owner();
    rules.hub.jsk = AddStick(root);
    rules.camera.crosshair = AddCrosshair(root, rules.input);

    ScreenButton& fire =
        AddControl(root, {control::kFire, Icon::Fire, Key::MouseLeft, {-178, 168}, 124});
    ScreenButton& aim = AddControl(root, {control::kAim, Icon::Aim, Key::MouseRight, {-66, 236}});
    ScreenButton& run = AddControl(root, {control::kRun, Icon::Run, Key::LeftShift, {-288, 74}});
    ScreenButton& crouch =
        AddControl(root, {control::kCrouch, Icon::Crouch, Key::LeftControl, {-68, 74}});
    AddControl(root, {control::kRope, Icon::Rope, Key::Q, {-276, 268}, 88});
    AddControl(root, {control::kKick, Icon::Kick, Key::V, {-318, 172}, 68});
    AddControl(root, {control::kReload, Icon::Reload, Key::R, {-160, 306}, 68});
    fire.dragPad = pad;
    // Two thumbs cannot hold these as well as the stick and the trigger.
    aim.toggles = run.toggles = true;
    // This replaces the whole list. AddJetpackHud appends to it, so it has to run later or its
    // button is lost.
    rules.hub.btnsForRe = {fire, aim, run};

    rules.camera.crouchBut = crouch.Owner();
    rules.camera.sprintBut = run.Owner();
    // The camera holds the button's object, the profile just its icon.
    rules.profile.crouchBtn = IconOf(crouch);
    rules.profile.crouchImage = IconSprite(Icon::Crouch);
    rules.profile.climbImage = IconSprite(Icon::Climb);

    AddBoardingButtons(root, rules);
    AddWeaponSelector(root, rules);
}

}  // namespace content
