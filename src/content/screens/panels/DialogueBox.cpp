#include "content/screens/panels/Panels.h"
#include "content/screens/theme/Widgets.h"
#include "content/sound/Sounds.h"
#include "missions/dialogue/DialogeSystem.h"
#include "missions/guidance/NavigationArrow.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UiGroup.h"

namespace content {
namespace dialogue_box {
namespace {

using Corvane::DialogeSystem;

constexpr Vec2 kBoxSize{960, 196};
constexpr float kPortraitSize = 200;
/// The portrait stands this far above the top of the box.
constexpr float kPortraitRise = 44;
constexpr float kTextLeft = kPortraitSize + 44;
constexpr float kShownHeight = theme::kMargin;
constexpr float kAwayHeight = -kBoxSize.y - kPortraitRise - 20;
constexpr float kSlideSeconds = 0.35f;
/// As long as the pause before a ringing page is typed.
constexpr float kRingSeconds = 0.4f;

/// On the dialogue: the play controls step aside while someone speaks. The box would lie over
/// them on a narrow screen, and they take no taps while it is up.
class ControlsAside : public Component {
public:
    Ref<UiGroup> controls;

    void OnEnable() override { controls->SetAlpha(0); }
    void OnDisable() override { controls->SetAlpha(1); }
};

void SetHeight(Object& box, float y) {
    UiRect& rect = UiRect::Of(box);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void SetAcross(Object& box, float x) {
    UiRect& rect = UiRect::Of(box);
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

Track Height(float from, float to) {
    return Track::Float("Box", "height", SetHeight, {{0, from}, {kSlideSeconds, to}});
}

Track RingScale(Track::Keys<Vec3> keys) {
    return Track::Scale("Box/Portrait/Ring", std::move(keys));
}

/// "Up" and "Down" slide the box; "Ding" shakes it while a phone badge pops up on the portrait.
ControllerPtr BoxMotion() {
    const Track hidden = RingScale({{0, Vec3{0}}});
    const ClipPtr up =
        MakeClip({.seconds = kSlideSeconds, .tracks = {Height(kAwayHeight, kShownHeight), hidden}});
    const ClipPtr down =
        MakeClip({.seconds = kSlideSeconds, .tracks = {Height(kShownHeight, kAwayHeight), hidden}});
    Track::Keys<float> shake;
    for (int i = 0; i <= 8; ++i) {
        shake.push_back({kRingSeconds * i / 8, i % 8 == 0 ? 0.0f : (i % 2 ? 7.0f : -7.0f)});
    }
    const ClipPtr ding =
        MakeClip({.seconds = kRingSeconds + 0.6f,
                  .tracks = {Track::Float("Box", "height", SetHeight, {{0, kShownHeight}}),
                             Track::Float("Box", "across", SetAcross, shake, Track::Motion::Linear),
                             RingScale({{0, Vec3{0}},
                                        {0.12f, Vec3{1.2f}},
                                        {0.22f, Vec3{1}},
                                        {kRingSeconds + 0.3f, Vec3{1}},
                                        {kRingSeconds + 0.6f, Vec3{0}}})}});
    return MakeController({.layers = {{.states = {{"Up", up}, {"Down", down}, {"Ding", ding}}}}});
}

void AddPortrait(UiRect& box, DialogeSystem& system) {
    UiRect& frame =
        AddArea(box, "Portrait", {anchor::kBottomLeft, {22, 18}, {kPortraitSize, kPortraitSize}});
    frame.Add<Image>(IconSprite(Icon::Disc), theme::kEdge);
    system.portrait = frame.AddChild("Picture").Stretch(5).Add<Image>();
    UiRect& ring = AddBadge(frame, Icon::Phone, {anchor::kTopRight, {6, 6}, {64, 64}}, theme::kGood,
                            theme::kDeep);
    ring.Owner().SetName("Ring");
    ring.Owner().SetLocalScale(Vec3{0});
}

void AddSpeech(UiRect& box, DialogeSystem& system) {
    UiRect& plate = AddBox(box, "Name plate", {anchor::kTopLeft, {kTextLeft - 16, 22}, {300, 46}},
                           theme::kAccent, 23);
    system.nameNPS = AddLabel(plate, "", {anchor::kLeft, {18, 0}, {264, 36}}, 24, theme::kDeep);
    Text& text = AddParagraph(
        box, "", {anchor::kTopLeft, {kTextLeft, -34}, {kBoxSize.x - kTextLeft - 84, 132}});
    text.SetFontSize(theme::kBodySize + 3).SetAlignment({0, 1});
    system.textDialoge = text;
}

/// The arrow bobs between these heights so that it reads as "tap", on real time like the box.
constexpr float kArrowFoot = 14;
constexpr float kArrowTop = 24;
constexpr float kArrowBobSpeed = 5;

void AddArrow(UiRect& box, DialogeSystem& system) {
    UiRect& corner = AddArea(box, "Next", {anchor::kBottomRight, {-18, 0}, {64, 70}});
    UiRect& top = AddArea(corner, "Top", {anchor::kBottom, {0, kArrowTop}, {40, 40}});
    UiRect& arrow = AddArea(corner, "Arrow", {anchor::kBottom, {0, kArrowFoot}, {40, 40}});
    arrow.Add<Image>(IconSprite(Icon::Down), theme::kAccent);
    auto& bob = arrow.Add<Corvane::Arrow>();
    bob.upRT = top;
    bob.speed = kArrowBobSpeed;
    AddKeyHint(box, Key::Enter, anchor::kBottomRight, {-118, 40});
    system.arrow = corner.Owner();
    corner.Owner().SetActive(false);
}

}  // namespace
}  // namespace dialogue_box

void AddDialogueBox(UiRect& canvas, Corvane::DialogeSystem& system, Object& controls) {
    using namespace dialogue_box;
    UiRect& root = AddHidden(canvas, "Dialogue");
    // It holds the player still while he listens, and frees the mouse for the taps.
    root.Add<Panel>();
    Button& tap = UiRect::AddTo(root.Owner(), "Tap area").Add<Button>(Key::Enter);
    tap.onClick.Add(system, &DialogeSystem::TouchScreen);

    UiRect& box = AddArea(root, "Box", {anchor::kBottom, {0, kAwayHeight}, kBoxSize});
    AddShadow(box, 18);
    PaintBox(box, theme::kEdge, theme::kPanelCorner);
    PaintBox(box.AddChild("Face").Stretch(3), theme::kGlass, theme::kPanelCorner - 3);
    AddPortrait(box, system);
    AddSpeech(box, system);
    AddArrow(box, system);

    Animator& motion = root.Add<Animator>(BoxMotion());
    motion.realTime = true;
    system.dialogeUI = motion;
    system.ringPhone = Clip(Sound::PhoneRing);
    Ref<UiGroup> group = controls.Get<UiGroup>();
    if (!group) group = controls.Add<UiGroup>();
    root.Add<ControlsAside>().controls = group;
}

}  // namespace content
