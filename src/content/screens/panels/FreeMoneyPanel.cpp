#include "content/screens/panels/FreeMoneyPanel.h"

#include "platform/ui/Panel.h"

namespace content {

FreeMoneyPanel AddFreeMoneyPanel(UiRect& canvas) {
    const Dialog dialog =
        AddDialog(canvas, "Free money", Icon::Video, {540, 150 + kDialogFootHeight});
    AddIcon(dialog.body, Icon::Glow, {anchor::kTopLeft, {-20, 30}, {210, 210}},
            theme::kAccent.WithAlpha(0.5f));
    AddIcon(dialog.body, Icon::Coins, {anchor::kTopLeft, {25, -15}, {120, 120}}, kWhite);
    Text& text = AddParagraph(dialog.body, "", {anchor::kTopRight, {0, 0}, {340, 150}});
    text.SetFontSize(28).SetAlignment(anchor::kLeft);

    // Enter closes the panel unless the watch button, which lies on top, is there to take it.
    Button& close = dialog.AddBackButton({"Close", Icon::Cross});
    close.keys.push_back(Key::Enter);
    return {dialog.root, text, dialog.AddMainButton({"Watch", Icon::Video}), close};
}

Object& AddAdvertBlocker(UiRect& canvas) {
    UiRect& blocker = AddHidden(canvas, "Advert blocker");
    blocker.Add<Panel>();
    blocker.Add<Image>(theme::kVeil);
    return blocker.Owner();
}

}  // namespace content
