/*
 * Builds two dialogs that offer a video and one full-screen veil, and hands back references to the
 * parts that a caller needs. The watch and close buttons get no handlers here, so a caller has to
 * add them through the returned struct.
 */
#include "content/screens/panels/FreeMoneyPanel.h"

#include "platform/ui/Panel.h"
#include "services/ads/StopPanelDis.h"

namespace content {

FreeMoneyPanel AddFreeMoneyPanel(UiRect& canvas) {
    const Dialog dialog =
        AddDialog(canvas, "Free money", Icon::Video, {540, 150 + kDialogFootHeight});
    AddIcon(dialog.body, Icon::Glow, {anchor::kTopLeft, {-20, 30}, {210, 210}},
            theme::kAccent.WithAlpha(0.5f));
    AddIcon(dialog.body, Icon::Coins, {anchor::kTopLeft, {25, -15}, {120, 120}}, kWhite);
    // Left empty and returned, so that the caller can word the offer.
    Text& text = AddParagraph(dialog.body, "", {anchor::kTopRight, {0, 0}, {340, 150}});
    text.SetFontSize(28).SetAlignment(anchor::kLeft);

    // When there is a video, its button lies over the one that closes, and takes Enter from it.
    Button& close = dialog.AddOnlyButton({"Close", Icon::Check});
    Button& watch = dialog.AddOnlyButton({"Watch", Icon::Video});
    watch.keys = {Key::Enter};
    // The cross presses `close` instead of having an action of its own, so whatever the caller
    // adds to `close` answers to both.
    AddIconButton(dialog.heading, {"Dismiss", Icon::Cross}, {anchor::kRight, {0, -2}, {48, 46}})
        .onClick.Add(close, &Button::Press);
    // Filled by position. `watch` and `close` have the same type, so swapping them would still
    // compile.
    return {dialog.root, text, watch, close};
}

Object& AddAdvertBlocker(UiRect& canvas) {
    UiRect& blocker = AddHidden(canvas, "Advert blocker");
    blocker.Add<Panel>();
    blocker.Add<Image>(theme::kVeil);
    blocker.Add<StopPanelDis>();
    return blocker.Owner();
}

DoubleRewardPanel AddDoubleRewardPanel(UiRect& canvas) {
    const Dialog dialog =
        AddDialog(canvas, "Double reward", Icon::Video, {560, 150 + kDialogFootHeight});
    AddIcon(dialog.body, Icon::Glow, {anchor::kTopLeft, {-20, 30}, {210, 210}},
            theme::kAccent.WithAlpha(0.5f));
    AddIcon(dialog.body, Icon::Chest, {anchor::kTopLeft, {25, -15}, {120, 120}}, kWhite);
    // The wording is fixed, so unlike the free-money text this label is not returned.
    Text& text = AddParagraph(dialog.body, "Watch a short video, and this mission pays twice.",
                              {anchor::kTopRight, {0, 0}, {360, 150}});
    text.SetFontSize(28).SetAlignment(anchor::kLeft);
    Button& close = dialog.AddBackButton({"No thanks", Icon::Cross});
    Button& watch = dialog.AddMainButton({"Watch", Icon::Video});
    return {dialog.root, watch, close};
}

}  // namespace content
