/*
 * Builds the controls that lie over the game while it is played: round buttons, a movement stick
 * and a pad for looking around. Dress gives both kinds of button the same face, icon, key hint and
 * key, so they differ only in their component. The stick and the pads are given axis names by
 * their callers.
 */
#include "content/screens/theme/PlayControls.h"

#include "platform/ui/ShownFor.h"

namespace content {
namespace {

constexpr ButtonLook kControlLook{.hovered = kWhite,
                                  .pressed = theme::kAccent,
                                  .disabled = {0.7f, 0.7f, 0.7f, 0.45f},
                                  .pressedScale = 0.92f};

// A template, so that the caller gets back its own type of control. The type must offer Owner,
// keys and look.
template <class Control>
Control& Dress(Control& control, const ControlSpec& spec) {
    UiRect& area = UiRect::Of(control.Owner());
    area.PlaceCentre(spec.corner, spec.position, Vec2{spec.diameter});
    area.Add<Image>(IconSprite(Icon::ControlFace));
    AddIcon(area, spec.icon, {anchor::kCentre, {0, 0}, Vec2{spec.diameter * 0.56f}});
    // Centred on the lower edge, so about half of the key cap hangs below the button.
    AddKeyHint(area, spec.key, anchor::kBottom, {0, -1});
    control.keys = {spec.key};
    control.look = kControlLook;
    return control;
}

}  // namespace

ScreenButton& AddControl(UiRect& hud, const ControlSpec& spec) {
    return Dress(hud.AddChild(spec.name).Add<ScreenButton>(spec.name), spec);
}

Button& AddActionButton(UiRect& hud, const ControlSpec& spec) {
    return Dress(hud.AddChild(spec.name).Add<Button>(), spec);
}

Image& IconOf(const PushWidget& control) {
    // Relies on the name that AddIcon gives its child and doesn't check the result, so the control
    // must be one that Dress has prepared.
    return *control.Owner().FindChild("Icon")->Get<Image>();
}

ScreenStick& AddStick(UiRect& hud, std::string xAxis, std::string yAxis) {
    constexpr float kDiameter = 176;
    // The area that carries the stick is far larger than the visible base of 176, whose centre
    // lies 175 from the left and 165 from the bottom.
    UiRect& area = AddArea(hud, "Stick", {anchor::kBottomLeft, {0, 0}, {400, 380}});
    area.Add<ShownFor>(InputMode::Touch);
    UiRect& base = area.AddChild("Base").PlaceCentre(anchor::kCentre, {-25, -25}, Vec2{kDiameter});
    base.Add<Image>(IconSprite(Icon::ControlFace), kWhite.WithAlpha(0.65f));
    // Each arrow sits at the middle of its edge and is moved 16 units towards the centre: for the
    // top one, (0.5 - 1) * 32 is -16.
    for (const auto& [icon, place] : {std::pair{Icon::Up, anchor::kTop},
                                      {Icon::Down, anchor::kBottom},
                                      {Icon::Left, anchor::kLeft},
                                      {Icon::Right, anchor::kRight}})
        AddIcon(base, icon, {place, (anchor::kCentre - place) * 32.0f, {20, 20}},
                theme::kText.WithAlpha(0.7f));
    UiRect& knob = AddArea(base, "Knob", {anchor::kCentre, {0, 0}, {78, 78}});
    knob.Add<Image>(IconSprite(Icon::Disc), theme::kText.WithAlpha(0.9f));
    AddIcon(knob, Icon::Ring, {anchor::kCentre, {0, 0}, {54, 54}}, theme::kQuietText);

    auto& stick = area.Add<ScreenStick>(std::move(xAxis), std::move(yAxis));
    // The component is on the outer area, so it needs to be told which rectangles are its base and
    // its knob.
    stick.base = base;
    stick.knob = knob;
    stick.keys = ScreenStick::Keys{};
    return stick;
}

UiRect& AddLookArea(UiRect& hud) {
    constexpr float kMinimapWidth = 260;
    constexpr float kPurseHeight = 74;
    // Leaves a strip 260 wide and another 74 high uncovered, so that the pad doesn't take the
    // drags made there.
    return hud.AddChild("Look pad").Stretch(kMinimapWidth, 0, 0, kPurseHeight);
}

ScreenPad& AddLookPad(UiRect& hud, std::string xAxis, std::string yAxis) {
    auto& pad = AddLookArea(hud).Add<ScreenPad>(std::move(xAxis), std::move(yAxis));
    // A much higher gain than the 0.6 of the shop's preview, and unlike that pad this one is set
    // to follow the mouse too.
    pad.fingerGain = 2.8f;
    pad.followsMouse = true;
    return pad;
}

}  // namespace content
