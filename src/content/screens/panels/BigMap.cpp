#include "content/screens/panels/Panels.h"
#include "content/screens/theme/Widgets.h"
#include "game/map/PinchOfZoom.h"
#include "game/menus/GameMenu.h"
#include "platform/ui/UiMask.h"

namespace content {
namespace {

using namespace Corvane;

constexpr Vec2 kViewSize{930, 680};
constexpr float kMostZoom = 2.8f;

void AddZoomButton(UiRect& frame, PinchOfZoom& view, bool bigger) {
    const ButtonSpec spec =
        bigger ? ButtonSpec{"Zoom in", Icon::Plus} : ButtonSpec{"Zoom out", Icon::Minus};
    Button& button =
        AddIconButton(frame, spec, {anchor::kBottomRight, {-16, bigger ? 80 : 16}, {56, 56}});
    button.keys = {bigger ? Key::PageUp : Key::PageDown};
    button.onClick.Add(view, [&view, bigger] { view.MapBigger(bigger); });
}

Text& AddSecretCount(UiRect& frame) {
    UiRect& chip =
        AddBox(frame, "Secret targets", {anchor::kTopRight, {-16, -16}, {270, 44}}, theme::kGlass);
    AddIcon(chip, Icon::Star, {anchor::kLeft, {12, 0}, {24, 24}}, theme::kAccent);
    AddLabel(chip, "Secret targets", {anchor::kLeft, {46, 0}, {140, 32}}, theme::kSmallSize);
    return AddLabel(chip, "", {anchor::kRight, {-14, 0}, {76, 32}}, 20, theme::kAccent);
}

}  // namespace

void AddBigMap(UiRect& sheet, const CityRules& rules) {
    constexpr float kRim = 3;
    UiRect& frame = AddBox(sheet, "Big map", {anchor::kLeft, {theme::kMargin, 0}, kViewSize},
                           theme::kEdge, theme::kPanelCorner);
    UiRect& window = frame.AddChild("Window").Stretch(kRim);
    window.Add<UiMask>(theme::kPanelCorner - kRim);
    UiRect& picture = AddArea(window, "Picture", {anchor::kCentre, {0, 0}, Vec2{kViewSize.x}});
    picture.Add<Image>(Sprite{rules.bigMapPicture});

    auto& view = window.Add<PinchOfZoom>();
    view.SetContent(picture);
    view._minZoom = 1;
    view._maxZoom = kMostZoom;
    AddZoomButton(frame, view, true);
    AddZoomButton(frame, view, false);
    rules.menu.pinchOfZoom = view;
    rules.menu.textCubes = AddSecretCount(frame);
}

}  // namespace content
