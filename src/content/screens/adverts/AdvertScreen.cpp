/*
 * Builds the card on which adverts are shown and ties it to the advert service. One AdvertCard
 * component holds the list of faces, and the helpers store in it the parts that differ between
 * adverts or change while one runs: the backdrop, emblem, texts, progress bar and two buttons. The
 * texts are therefore created empty here. The visible part is a hidden panel below the canvas,
 * with a dimmed background and a card that pops in.
 */
#include "content/screens/adverts/AdvertScreen.h"

#include "content/screens/theme/Widgets.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Panel.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdvertCard.h"

namespace content {
namespace {

/// Over the menus, the fades and the stop panels of every scene.
constexpr int kAdvertOrder = 100;
constexpr Vec2 kCardSize{800, 380};
constexpr float kBandHeight = 250;
constexpr float kEmblemSize = 170;

/// The businesses of the city that advertise.
std::vector<AdvertFace> Faces() {
    // Each entry gives the name, the slogan, a colour and a picture for the emblem.
    return {
        {"Harbour Lane Bakery", "Warm bread at dawn, baked beside the cranes.",
         Color::Hex(0xE8964A), IconSprite(Icon::Home)},
        {"Gull Point Motors", "Used cars that still smell new. Test drives every day.",
         Color::Hex(0x3F8FD9), IconSprite(Icon::Car)},
        {"Old Town Records", "Records, tapes and every hit that the city radio plays.",
         Color::Hex(0x9B6ADB), IconSprite(Icon::Music)},
        {"Cape Spark Power", "Charge your scooter in five minutes on any pier.",
         Color::Hex(0x4DB86A), IconSprite(Icon::Bolt)},
        {"Tower Wall Climbing", "Climb our wall before you climb anyone else's.",
         Color::Hex(0xE0574F), IconSprite(Icon::Heart)},
        {"Corvane Island Ferries", "Round the whole island twice a day, with coffee on board.",
         Color::Hex(0x2FAFA8), IconSprite(Icon::Flag)},
    };
}

ControllerPtr CardPopIn() {
    constexpr float kSeconds = 0.22f;
    // The card grows from 85 percent to 103 percent in 0.16 seconds, then settles at its full size
    // at 0.22, where the clip ends. The track finds its target by name, so it must match the
    // "Card" child of the panel that carries the Animator.
    const Track swell =
        Track::Scale("Card", {{0, Vec3{0.85f}}, {0.16f, Vec3{1.03f}}, {kSeconds, Vec3{1}}});
    return MakeController(
        {.layers = {{.states = {{"Open", MakeClip({.seconds = kSeconds, .tracks = {swell}})}}}}});
}

void AddBand(UiRect& card, AdvertCard& rules) {
    constexpr float kInset = 14;
    // Leaves 14 units free at the top and on both sides: 800 - 28 = 772 wide.
    UiRect& band = AddArea(card, "Band",
                           {anchor::kTop, {0, -kInset}, {kCardSize.x - 2 * kInset, kBandHeight}});
    // Painted white because the colours come with the faces. The corner is a little tighter than
    // the card's, since the band lies inside it.
    rules.backdrop = PaintBox(band, kWhite, theme::kPanelCorner - kInset / 2);
    // The glow and the disc share a centre: -10 + 290 / 2 and 50 + 170 / 2 both give 135. When
    // kEmblemSize changes, the glow grows with it and they stay aligned.
    AddIcon(band, Icon::Glow, {anchor::kLeft, {-10, 0}, {kEmblemSize + 120, kEmblemSize + 120}},
            kWhite.WithAlpha(0.35f));
    UiRect& disc = AddArea(band, "Emblem", {anchor::kLeft, {50, 0}, {kEmblemSize, kEmblemSize}});
    disc.Add<Image>(IconSprite(Icon::Disc), kWhite.WithAlpha(0.95f));
    rules.emblem = AddIcon(disc, Icon::Home, {anchor::kCentre, {0, 0}, Vec2{kEmblemSize * 0.6f}},
                           theme::kDeep);
    // Heights count from the band's middle. The name covers 4 to 76 above it and the slogan 3 to
    // 93 below it, so the two lines do not touch.
    Text& name = AddLabel(band, "", {anchor::kRight, {-36, 40}, {520, 72}}, 46);
    name.SetAlignment(anchor::kLeft).SetOutline(theme::kDeep.WithAlpha(0.5f), 3);
    rules.business = name;
    Text& line = AddParagraph(band, "", {anchor::kRight, {-36, -48}, {520, 90}});
    line.SetFontSize(26).SetAlignment(anchor::kLeft);
    rules.slogan = line;
}

void AddFoot(UiRect& card, AdvertCard& rules) {
    UiRect& foot =
        AddArea(card, "Foot", {anchor::kBottom, {0, 28}, {kCardSize.x - 64, theme::kButtonHeight}});
    UiRect& tag = AddArea(foot, "Tag", {anchor::kLeft, {0, 14}, {300, 30}});
    AddIcon(tag, Icon::Video, {anchor::kLeft, {0, 0}, {28, 28}}, theme::kAccent);
    rules.note = AddLabel(tag, "", {anchor::kLeft, {38, 0}, {260, 30}}, theme::kSmallSize + 3,
                          theme::kQuietText);
    rules.progress =
        AddBar(foot, "Progress", {anchor::kBottomLeft, {0, 6}, {440, 16}}, theme::kAccent);

    // Skip and Close take the same place and both answer to Escape, so they rely on the card
    // showing one at a time. That is why it receives both objects.
    Button& skip = AddButton(foot, {"Skip", Icon::Right, Tone::Plain, {Key::Escape}},
                             {anchor::kRight, {0, 0}, {220, theme::kButtonHeight}});
    skip.onClick.Add(rules, &AdvertCard::Skip);
    rules.skipButton = skip.Owner();
    Button& close = AddButton(foot, {"Close", Icon::Cross, Tone::Main, {Key::Escape, Key::Enter}},
                              {anchor::kRight, {0, 0}, {220, theme::kButtonHeight}});
    close.onClick.Add(rules, &AdvertCard::Close);
    rules.closeButton = close.Owner();
}

}  // namespace

void AddAdvertScreen(AdsManager& service) {
    Object& root = service.Owner().AddChild("Advert screen");
    root.SetLayer(layers::kInterface);
    root.Add<Canvas>(kAdvertOrder);
    UiRect& canvas = UiRect::Of(root);
    // The component sits on the root and not on the hidden panel, so it stays active while no
    // advert is showing.
    auto& rules = root.Add<AdvertCard>();
    rules.faces = Faces();
    service.card = rules;

    UiRect& panel = AddHidden(canvas, "Advert");
    panel.Add<Panel>();
    // Dims the screen behind the card.
    panel.Add<Image>(theme::kDeep.WithAlpha(0.9f));
    // Runs on real time, so the card still pops in while the game's clock stands still.
    panel.Add<Animator>(CardPopIn()).realTime = true;
    rules.panel = panel.Owner();

    UiRect& card = AddBox(panel, "Card", {anchor::kCentre, {0, 0}, kCardSize}, theme::kEdge,
                          theme::kPanelCorner);
    // The face is 2 units smaller on each side than the box behind it, which leaves a thin edge.
    // Its corner radius shrinks by the same 2 to keep that edge even.
    PaintBox(card.AddChild("Face").Stretch(2), theme::kPanel, theme::kPanelCorner - 2);
    AddBand(card, rules);
    AddFoot(card, rules);
}

}  // namespace content
