/*
 * Builds the large city map of the pause sheet: a rimmed frame, a masked window in it, and a
 * picture that can be zoomed. The zoom buttons, legend and count chip hang on the frame rather
 * than in the window, so the mask does not clip them and they keep their size as the map grows.
 * AddBigMap ends by giving the zoom view and the count's text to rules.menu, through which the
 * game's menu reaches them.
 */
#include "content/city/map/MapIcons.h"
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
    // Zoom in sits above zoom out: 16 of margin, 56 of button and 8 of gap make its 80.
    Button& button =
        AddIconButton(frame, spec, {anchor::kBottomRight, {-16, bigger ? 80 : 16}, {56, 56}});
    button.keys = {bigger ? Key::PageUp : Key::PageDown};
    // The lambda holds the view by reference, so the view has to live as long as the button can be
    // clicked. The direction is copied, since it is a parameter that ends with this call.
    button.onClick.Add(view, [&view, bigger] { view.MapBigger(bigger); });
}

Text& AddSecretCount(UiRect& frame) {
    UiRect& chip =
        AddBox(frame, "Secret targets", {anchor::kTopRight, {-16, -16}, {270, 44}}, theme::kGlass);
    AddIcon(chip, Icon::Star, {anchor::kLeft, {12, 0}, {24, 24}}, theme::kAccent);
    AddLabel(chip, "Secret targets", {anchor::kLeft, {46, 0}, {140, 32}}, theme::kSmallSize);
    // Starts empty; the caller keeps the returned text to be filled in later.
    return AddLabel(chip, "", {anchor::kRight, {-14, 0}, {76, 32}}, 20, theme::kAccent);
}

void AddLegend(UiRect& frame) {
    constexpr float kRowHeight = 32;
    constexpr float kPadding = 10;
    const city::MapIcons& icons = city::SharedMapIcons();
    // The legend's height follows from this list: 11 entries give 11 * 32 + 20 = 372.
    // missionStarts must hold at least one sprite, because its first one stands for them all.
    const std::pair<Sprite, const char*> entries[] = {{icons.player, "You"},
                                                      {icons.save, "Save point"},
                                                      {icons.missionStarts.front(), "Mission"},
                                                      {icons.objective, "Objective"},
                                                      {icons.enemy, "Enemy"},
                                                      {icons.cashMachine, "Cash machine"},
                                                      {icons.garage, "Garage"},
                                                      {icons.policeStation, "Police station"},
                                                      {icons.partner, "Partner"},
                                                      {icons.tank, "Your tank"},
                                                      {icons.jetpack, "Jetpack"}};
    const Vec2 size{172, std::size(entries) * kRowHeight + 2 * kPadding};
    UiRect& legend = AddBox(frame, "Legend", {anchor::kBottomLeft, {16, 16}, size},
                            theme::kDeep.WithAlpha(0.85f));
    float top = -kPadding;
    for (const auto& [sprite, name] : entries) {
        // The picture is 28 high in a row of 32, so lowering it by 2 centres it. Offsets from a
        // top anchor run downwards as negative numbers.
        AddArea(legend, name, {anchor::kTopLeft, {kPadding, top - 2}, {28, 28}}).Add<Image>(sprite);
        AddLabel(legend, name, {anchor::kTopLeft, {46, top}, {120, kRowHeight}}, theme::kSmallSize)
            .SetBold(false);
        top -= kRowHeight;
    }
}

}  // namespace

void AddBigMap(UiRect& sheet, const CityRules& rules) {
    constexpr float kRim = 3;
    UiRect& frame = AddBox(sheet, "Big map", {anchor::kLeft, {theme::kMargin, 0}, kViewSize},
                           theme::kEdge, theme::kPanelCorner);
    UiRect& window = frame.AddChild("Window").Stretch(kRim);
    // The window is inset by the rim, and its corner radius is smaller by the same amount, which
    // keeps the two curves concentric.
    window.Add<UiMask>(theme::kPanelCorner - kRim);
    // A square as wide as the frame, 930, over a window of 924 by 674. It covers the window even
    // at zoom 1, the least allowed, with its top and bottom cut off by the mask.
    UiRect& picture = AddArea(window, "Picture", {anchor::kCentre, {0, 0}, Vec2{kViewSize.x}});
    picture.Add<Image>(Sprite{rules.bigMapPicture});

    auto& view = window.Add<PinchOfZoom>();
    view.SetContent(picture);
    view._minZoom = 1;
    view._maxZoom = kMostZoom;
    AddZoomButton(frame, view, true);
    AddZoomButton(frame, view, false);
    AddLegend(frame);
    rules.menu.pinchOfZoom = view;
    rules.menu.textCubes = AddSecretCount(frame);
}

}  // namespace content
