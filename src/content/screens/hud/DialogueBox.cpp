#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Pieces.h"
#include "missions/dialogue/DialogeSystem.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace content {
namespace {

using namespace Corvane;

// A card that rises from the bottom of the screen: the speaker's portrait on the left, his name
// above what he says, and a bobbing arrow once a page is all typed.
constexpr Vec2 kCardSize{900, 220};
constexpr float kCardShown = theme::kMargin;
constexpr float kCardAway = -kCardSize.y - 8;
constexpr float kCardSlideSeconds = 0.35f;
constexpr Vec2 kPortraitSize{176, 176};
constexpr float kPhoneRingSeconds = 0.5f;
/// Dims the city a little behind the card; all of it turns the page.
constexpr Color kTapVeil{0, 0, 0, 0.25f};

ClipPtr CardSlide(float from, float to) {
    const auto setHeight = [](Object& card, float y) {
        UiRect::Of(card).SetAnchoredPosition({0, y});
    };
    return MakeClip({.seconds = kCardSlideSeconds,
                     .tracks = {Track::Float("Card", "height", setHeight,
                                             {{0, from}, {kCardSlideSeconds, to}})}});
}

/// The portrait shakes while the phone rings.
ClipPtr PhoneRing() {
    return MakeClip({.seconds = kPhoneRingSeconds,
                     .tracks = {Track::Scale("Card/Portrait", {{0, Vec3{1}},
                                                               {0.1f, Vec3{1.08f}},
                                                               {0.2f, Vec3{0.96f}},
                                                               {0.3f, Vec3{1.06f}},
                                                               {kPhoneRingSeconds, Vec3{1}}})}});
}

}  // namespace

void AddDialogueBox(UiRect& hud) {
    UiRect& root = AddArea(hud, "Dialogue", {anchor::kCentre, {0, 0}, {0, 0}});
    root.Stretch();
    auto& system = root.Add<DialogeSystem>();

    UiRect& box = AddHidden(root, "Box");
    // The whole screen turns the page.
    Button& tap = box.AddChild("Tap").Stretch().Add<Image>(kTapVeil).Owner().Add<Button>();
    tap.onClick.Add(system, &DialogeSystem::TouchScreen);

    UiRect& card = AddBox(box, "Card", {anchor::kBottom, {0, kCardAway}, kCardSize},
                          theme::kDeep.WithAlpha(0.92f), theme::kPanelCorner);
    UiRect& frame = AddBox(card, "Portrait", {anchor::kLeft, {22, 0}, kPortraitSize + 8.0f},
                           theme::kAccent, theme::kCardCorner);
    system.portrait = frame.AddChild("Picture").Stretch(4).Add<Image>();
    system.nameNPS =
        &AddLabel(card, "", {anchor::kTopLeft, {230, -18}, {600, 40}}, 30, theme::kAccent);
    system.textDialoge =
        &AddParagraph(card, "", {anchor::kTopLeft, {230, -62}, {640, 140}}).SetFontSize(26);
    UiRect& arrow = AddArea(card, "Arrow", {anchor::kBottomRight, {-24, 18}, Vec2{34}});
    AddIcon(arrow, Icon::Down, {anchor::kCentre, {0, 0}, Vec2{34}}, theme::kAccent);
    arrow.Owner().SetActive(false);
    system.arrow = arrow.Owner();

    system.dialogeUI = box.Add<Animator>(
        MakeController({.layers = {{.states = {{"Up", CardSlide(kCardAway, kCardShown)},
                                               {"Down", CardSlide(kCardShown, kCardAway)},
                                               {"Ding", PhoneRing()}}}}}));
    system.dialogeUI->realTime = true;
}

}  // namespace content
