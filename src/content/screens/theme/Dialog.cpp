/*
 * Builds the common dialog: a veil over the parent, a card in its middle with a heading, and an
 * empty body for the caller to fill. AddDialog returns references to these parts, and the Dialog
 * methods then place buttons at the foot of the body. The dialog starts switched off, and
 * OpenOnClick and CloseOnClick can tie it to buttons.
 */
#include "content/screens/theme/Dialog.h"

#include "game/audio/AudioManager.h"
#include "game/menus/MenuManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Panel.h"

namespace content {
namespace {

constexpr float kPadding = 28;
constexpr float kHeadingHeight = 78;
constexpr float kButtonGap = 16;
constexpr float kWidestButton = 270;

ControllerPtr PopIn() {
    constexpr float kSeconds = 0.16f;
    // The track finds the card by name, so it must match the child that AddDialog creates.
    const Track swell = Track::Scale("Card", {{0, Vec3{0.92f}}, {kSeconds, Vec3{1}}});
    return MakeController(
        {.layers = {{.states = {{"Open", MakeClip({.seconds = kSeconds, .tracks = {swell}})}}}}});
}

/// `side` is -1 for the left of a pair, 1 for the right and 0 for a lone button.
Spot FootSpot(Vec2 bodySize, float side) {
    // A body 540 wide gives two buttons of 262, centred 139 to either side of the middle. From a
    // width of 556 on, the limit of 270 applies.
    const float width = std::min(kWidestButton, (bodySize.x - kButtonGap) / 2);
    return {anchor::kBottom, {side * (width + kButtonGap) / 2, 0}, {width, theme::kButtonHeight}};
}

void SwitchOnClick(Button& button, Object& panel, bool open) {
    button.onClick.Add(panel, [&panel, open] {
        // Either manager may be absent when the click comes, so each is looked up at that moment
        // and skipped if null.
        if (AudioManager::inst) AudioManager::inst->Click();
        if (const auto menu = Corvane::MainMenu::MenuManager::inst) menu->Click();
        panel.SetActive(open);
    });
}

}  // namespace

Button& Dialog::AddMainButton(ButtonSpec spec) const {
    // Only the plain tone is replaced, so a caller can still ask for another colour. The keys are
    // overwritten in any case.
    if (spec.tone == Tone::Plain) spec.tone = Tone::Main;
    spec.keys = {Key::Enter};
    return AddButton(body, spec, FootSpot(bodySize, 1));
}

Button& Dialog::AddBackButton(ButtonSpec spec) const {
    spec.keys = {Key::Escape};
    return AddButton(body, spec, FootSpot(bodySize, -1));
}

Button& Dialog::AddOnlyButton(ButtonSpec spec) const {
    spec.tone = Tone::Main;
    spec.keys = {Key::Enter, Key::Escape};
    return AddButton(body, spec, FootSpot(bodySize, 0));
}

Dialog AddDialog(UiRect& parent, const std::string& name, Icon icon, Vec2 bodySize) {
    UiRect& root = AddHidden(parent, name + " panel");
    root.Add<Panel>();
    root.Add<Image>(theme::kVeil);
    // Real time lets the card pop in even while the game clock stands still.
    root.Add<Animator>(PopIn()).realTime = true;

    // The card is 56 wider and 128 higher than the body, which leaves 20 units between the
    // heading's rule and the body.
    const Vec2 size = bodySize + Vec2{2 * kPadding, 2 * kPadding + kHeadingHeight - 6};
    UiRect& card =
        AddBox(root, "Card", {anchor::kCentre, {0, 0}, size}, theme::kEdge, theme::kPanelCorner);
    PaintBox(card.AddChild("Face").Stretch(2), theme::kPanel, theme::kPanelCorner - 2);

    UiRect& heading =
        AddArea(card, "Heading", {anchor::kTop, {0, -2}, {bodySize.x, kHeadingHeight}});
    AddBadge(heading, icon, {anchor::kLeft, {0, -2}, {48, 48}}, theme::kAccent, theme::kDeep);
    Text& title = AddLabel(heading, name, {anchor::kLeft, {64, -2}, {bodySize.x - 64, 48}},
                           theme::kTitleSize);
    AddArea(heading, "Rule", {anchor::kBottom, {0, 0}, {bodySize.x, 2}}).Add<Image>(theme::kRaised);

    return {root.Owner(), AddArea(card, "Body", {anchor::kBottom, {0, kPadding}, bodySize}),
            heading, title, bodySize};
}

void OpenOnClick(Button& button, Object& panel) {
    SwitchOnClick(button, panel, true);
}

void CloseOnClick(Button& button, Object& panel) {
    SwitchOnClick(button, panel, false);
}

}  // namespace content
