/*
 * Builds the message box and two captions and leaves them with the profile. Each is a hidden root
 * that carries an Animator, and the clips move the root's children by name, so "Box", "Band" and
 * "Label" have to match the names the children get.
 */
#include "content/screens/hud/Hud.h"
#include "content/screens/theme/Pieces.h"
#include "game/profile/PlayerManager.h"
#include "platform/animation/Animator.h"

namespace content {
namespace {

constexpr Vec2 kMessageSize{520, 68};
constexpr float kSlideSeconds = 0.3f;
// Placed from the centre of the screen; the band and the text share the position.
struct CaptionLook {
    Vec2 position;
    Vec2 size;
    float textSize;
};

// Reaches from 30 to 230 above the centre, while the reward's band ends at 20, so the two don't
// overlap.
constexpr CaptionLook kMassiveCaption{{0, 130}, {600, 200}, 104};
/// Below the mission's caption, which has gone by the time it shows.
constexpr CaptionLook kRewardCaption{{0, -40}, {560, 120}, 64};

ClipPtr Slide(float fromHeight, float toHeight) {
    // Writes x as well, so the box has to stay centred.
    const auto setHeight = [](Object& box, float y) {
        UiRect::Of(box).SetAnchoredPosition({0, y});
    };
    return MakeClip({.seconds = kSlideSeconds,
                     .tracks = {Track::Float("Box", "height", setHeight,
                                             {{0, fromHeight}, {kSlideSeconds, toHeight}})}});
}

Object& AddMessageBox(UiRect& hud) {
    // The box hangs by its top edge, so at 72 all 68 of its height is above the screen, with 4 to
    // spare.
    constexpr float kAway = kMessageSize.y + 4;
    constexpr float kShown = -theme::kMargin;
    UiRect& root = AddHidden(hud, "Message");
    UiRect& box = AddBox(root, "Box", {anchor::kTop, {0, kAway}, kMessageSize},
                         theme::kDeep.WithAlpha(0.85f));
    AddIcon(box, Icon::Info, {anchor::kLeft, {18, 0}, {32, 32}}, theme::kAccent);
    // Moved right to clear the icon: the text runs from -198 to 230 about the middle, and the icon
    // ends at -210.
    AddParagraph(box, "", {anchor::kCentre, {16, 0}, kMessageSize - Vec2{92, 8}}).SetFontSize(24);
    // "Away" has equal ends and so holds the box out of sight. "Up" starts there and "Down"
    // returns there, so no change of state makes it jump.
    root.Add<Animator>(MakeController({.layers = {{.states = {{"Away", Slide(kAway, kAway)},
                                                              {"Up", Slide(kAway, kShown)},
                                                              {"Down", Slide(kShown, kAway)}}}}}));
    return root.Owner();
}

Object& AddCaption(UiRect& hud, std::string name, const CaptionLook& look) {
    constexpr float kSeconds = 2.5f;
    UiRect& root = AddHidden(hud, std::move(name));
    AddBox(root, "Band", {anchor::kCentre, look.position, look.size}, theme::kVeil,
           theme::kPanelCorner);
    // Added after the band, to be drawn over it.
    Text& text = AddLabel(root, "", {anchor::kCentre, look.position, look.size - 24.0f},
                          look.textSize, theme::kAccent);
    text.SetOutline(theme::kDeep, 6).SetShadow(theme::kDeep.WithAlpha(0.6f), {0, -9});
    // The text lands at 1.7 times its size, dips to 0.94, settles by 0.3 seconds, swells slowly to
    // 1.05 and shrinks to nothing in the last 0.2.
    const Track stamp = Track::Scale("Label", {{0, Vec3{1.7f}},
                                               {0.18f, Vec3{0.94f}},
                                               {0.3f, Vec3{1}},
                                               {kSeconds - 0.2f, Vec3{1.05f}},
                                               {kSeconds, Vec3{0}}});
    // Flat in height but full in width, so the band opens and closes like a slit, in time with the
    // text.
    constexpr Vec3 kShut{1, 0, 1};
    const Track unfold = Track::Scale(
        "Band", {{0, kShut}, {0.18f, Vec3{1}}, {kSeconds - 0.2f, Vec3{1}}, {kSeconds, kShut}});
    const ClipPtr clip = MakeClip({.seconds = kSeconds, .tracks = {stamp, unfold}});
    root.Add<Animator>(MakeController({.layers = {{.states = {{"Up", clip}}}}})).realTime = true;
    return root.Owner();
}

}  // namespace

void AddMessages(UiRect& hud, const CityRules& rules) {
    rules.profile.message = AddMessageBox(hud);
    rules.profile.massiveText = AddCaption(hud, "Caption", kMassiveCaption);
    rules.profile.rewardText = AddCaption(hud, "Reward", kRewardCaption);
}

}  // namespace content
