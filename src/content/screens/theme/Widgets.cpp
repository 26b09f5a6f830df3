/*
 * Builds the buttons, bars, sliders, dropdowns and the money read-out of menus out of plain boxes,
 * icons and labels. Both kinds of visible button start from `AddBlank`, which lays a face over a
 * darker lip, and then put their contents on that face in the ink that `PaintworkOf` gives for the
 * tone. What comes back are references to components in the tree under `parent`, so they last no
 * longer than the objects there.
 */
#include "content/screens/theme/Widgets.h"

#include "platform/render/Painter.h"

namespace content {
namespace {

/// The darker edge under a button's face.
constexpr float kLip = 5;
// At rest the colour is a little under white, which leaves room for hovering to be brighter.
constexpr ButtonLook kLook{.normal = {0.94f, 0.94f, 0.94f, 1},
                           .hovered = kWhite,
                           .pressed = {0.76f, 0.76f, 0.8f, 1},
                           .disabled = {0.55f, 0.57f, 0.62f, 0.6f},
                           .pressedScale = 0.96f};

struct Paintwork {
    Color face;
    Color lip;
    Color ink;
};

// `Plain` leaves the switch and takes the last return, which serves as the fallback too. There is
// no default, so a compiler can warn when a new tone has no case.
Paintwork PaintworkOf(Tone tone) {
    switch (tone) {
        case Tone::Main: return {Color::Hex(0xFFD040), Color::Hex(0xD4861C), theme::kDeep};
        case Tone::Good: return {theme::kGood, Color::Hex(0x2E8C55), theme::kDeep};
        case Tone::Danger: return {theme::kBad, Color::Hex(0xA53236), kWhite};
        case Tone::Plain: break;
    }
    return {Color::Hex(0x465EB0), Color::Hex(0x2A3970), kWhite};
}

/// A dropdown draws its rows' borders a unit to a pixel, so they need a box of their own.
Sprite RowSprite() {
    // The border is as wide as the corner is round, so the curves lie wholly inside it and 32 - 2
    // * 12 = 8 units are left in the middle.
    constexpr float kCorner = 12;
    // Painted at the first call and shared by all dropdowns after that.
    static const TexturePtr box =
        Painter{{32, 32}}.Box({0, 0}, {32, 32}, kCorner).Fill(kWhite).Finish();
    return {.texture = box, .border = kCorner};
}

struct Blank {
    Button& button;
    UiRect& face;
};

// The box that the caller places is the lip, and the face is its child. The button sits on the
// outer box, so its owner holds the face and all that is put on it.
Blank AddBlank(UiRect& parent, const ButtonSpec& spec, const Spot& spot) {
    const Paintwork paint = PaintworkOf(spec.tone);
    // Low buttons get smaller corners: 62 units high gives min(16, 18.6) = 16, and 36 high gives
    // 10.8.
    const float corner = std::min(theme::kCardCorner, spot.size.y * 0.3f);
    UiRect& area = AddBox(parent, spec.name, spot, paint.lip, corner);
    // The lip shrinks on low buttons as well: 5 units at a height of 62, but 3.6 at 36.
    UiRect& face = area.AddChild("Face").Stretch(0, std::min(kLip, spot.size.y / 10), 0, 0);
    PaintBox(face, paint.face, corner);
    auto& button = area.Add<Button>();
    button.keys = spec.keys;
    button.look = kLook;
    return {button, face};
}

}  // namespace

Button& AddButton(UiRect& parent, const ButtonSpec& spec, const Spot& spot) {
    // The binding is const, but `Blank` holds references, so the button and the face can still be
    // changed.
    const auto [button, face] = AddBlank(parent, spec, spot);
    const Color ink = PaintworkOf(spec.tone).ink;
    // Everything on the face grows with the height. At 62 units the text starts at 18 + 28 + 14 =
    // 60; at 31 the scale is 0.5 and it starts at 30.
    const float scale = spot.size.y / theme::kButtonHeight;
    const float iconSize = 28 * scale;
    const float inset = 18 * scale;
    const float textStart = inset + iconSize + 14 * scale;
    AddIcon(face, spec.icon, {anchor::kLeft, {inset, 0}, Vec2{iconSize}}, ink);
    AddLabel(face, spec.label.empty() ? spec.name : spec.label,
             {anchor::kLeft, {textStart, 0}, {spot.size.x - textStart - 12, spot.size.y - kLip}},
             theme::kButtonTextSize * scale, ink);
    // `front` must not be called on an empty list, so a button without keys gets no hint.
    if (!spec.keys.empty()) AddKeyHint(face, spec.keys.front(), anchor::kTopRight, {-36, -2});
    return button;
}

Button& AddIconButton(UiRect& parent, const ButtonSpec& spec, const Spot& spot) {
    const auto [button, face] = AddBlank(parent, spec, spot);
    AddIcon(face, spec.icon, {anchor::kCentre, {0, 0}, Vec2{spot.size.y * 0.5f}},
            PaintworkOf(spec.tone).ink);
    if (!spec.keys.empty()) AddKeyHint(face, spec.keys.front(), anchor::kBottom, {0, -10});
    return button;
}

// Looks below the button's owner, inactive objects included, so it works while a menu is hidden.
// The result is dereferenced unchecked: the button must have a text below it.
Text& LabelOf(const Button& button) {
    return *button.Owner().GetInChildren<Text>(Inactive::Include);
}

Button& AddShortcut(UiRect& parent, std::vector<Key> keys) {
    // An area without size, a unit outside the corner, leaves nothing to see or tap.
    auto& button =
        AddArea(parent, "Shortcut", {anchor::kBottomLeft, {-1, -1}, {0, 0}}).Add<Button>();
    button.keys = std::move(keys);
    return button;
}

Slider& AddBar(UiRect& parent, std::string name, const Spot& spot, Color color) {
    constexpr float kRim = 3;
    // Half the shorter side makes the ends round. The fill lies `kRim` further in and has a radius
    // smaller by as much, so both curves share a centre: 10 and 7 on a bar 20 units thick.
    const float corner = std::min(spot.size.x, spot.size.y) / 2;
    UiRect& area = AddBox(parent, std::move(name), spot, theme::kGlass, corner);
    UiRect& fill = area.AddChild("Track").Stretch(kRim).AddChild("Fill");
    PaintBox(fill, color, corner - kRim);
    // A tall bar fills upwards; a wide or square one fills to the right.
    const auto way = spot.size.x >= spot.size.y ? Slider::Direction::Right : Slider::Direction::Up;
    Slider& bar = area.Add<Slider>().SetParts(fill, {}, way);
    bar.SetValue(1);
    return bar;
}

Slider& AddSlider(UiRect& parent, std::string name, const Spot& spot, float min, float max) {
    constexpr float kHandleSize = 30;
    constexpr float kTrackHeight = 12;
    UiRect& area = AddArea(parent, std::move(name), spot);
    // The track is shorter than the spot by one handle, half of it at each end. A spot of 300
    // gives a track of 270, so a handle centred on either end still lies within the spot.
    UiRect& track =
        AddBox(area, "Track", {anchor::kCentre, {0, 0}, {spot.size.x - kHandleSize, kTrackHeight}},
               theme::kDeep);
    UiRect& fill = track.AddChild("Fill");
    PaintBox(fill, theme::kAccent);
    UiRect& handle = AddArea(track, "Handle", {anchor::kCentre, {0, 0}, Vec2{kHandleSize}});
    handle.Add<Image>(IconSprite(Icon::Disc), theme::kText);
    AddIcon(handle, Icon::Disc, {anchor::kCentre, {0, 0}, Vec2{12}}, palette::kOrange);
    return area.Add<Slider>(min, max).SetParts(fill, handle);
}

Dropdown& AddDropdown(UiRect& parent, std::string name, const Spot& spot,
                      std::vector<std::string> options) {
    constexpr float kCorner = 12;
    UiRect& area = AddBox(parent, std::move(name), spot, theme::kDeep, kCorner);
    // The caption starts empty and is handed to the dropdown below. Its width leaves 60 units: 16
    // before it, 36 for the arrow and its margin, and 8 between them.
    Text& caption =
        AddLabel(area, "", {anchor::kLeft, {16, 0}, spot.size - Vec2{60, 0}}, theme::kBodySize);
    AddIcon(area, Icon::Down, {anchor::kRight, {-14, 0}, {22, 22}}, theme::kAccent);
    auto& dropdown = area.Add<Dropdown>(std::move(options), caption);
    dropdown.look = {.sprite = RowSprite(),
                     .list = theme::kDeep,
                     .row = theme::kRaised,
                     .chosenRow = theme::kEdge,
                     .text = theme::kText,
                     .fontSize = theme::kBodySize};
    return dropdown;
}

Purse AddPurse(UiRect& parent, Vec2 position) {
    UiRect& purse =
        AddBox(parent, "Money", {anchor::kTopRight, position, kPurseSize}, theme::kGlass);
    // From the left, the coin ends at 42, the amount runs from 48 to 158 and the button from 168
    // to 206, all within the 212 of `kPurseSize`. A change to one width has to be weighed against
    // the others.
    AddIcon(purse, Icon::Coin, {anchor::kLeft, {8, 0}, {34, 34}}, kWhite);
    Text& amount = AddLabel(purse, "0", {anchor::kRight, {-54, 0}, {110, 40}}, 26);
    // "Free money" only names the object, because an icon button shows no label.
    return {amount, AddIconButton(purse, {"Free money", Icon::Plus, Tone::Good},
                                  {anchor::kRight, {-6, 0}, {38, 36}})};
}

}  // namespace content
