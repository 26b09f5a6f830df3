/*
 * Provides the small building blocks that the screens are put together from. Nearly all follow one
 * pattern: add a child, place it with a Spot, then give it an image or a text. AddArea does the
 * placing for most of them, while PaintBox works on an existing rectangle and so also serves for
 * borders and faces. They return what they made, apart from AddShadow, so that callers can go on
 * adjusting it.
 */
#include "content/screens/theme/Pieces.h"

#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ShownFor.h"

namespace content {
namespace {

constexpr float kKeyCapHeight = 24;
constexpr float kKeyCapTextSize = 14;

}  // namespace

UiRect& AddCanvas(Scene& scene, std::string name, int order) {
    Object& root = scene.Add(std::move(name));
    root.SetLayer(layers::kInterface);
    root.Add<Canvas>(order);
    return UiRect::Of(root);
}

UiRect& AddArea(UiRect& parent, std::string name, const Spot& spot) {
    return parent.AddChild(std::move(name)).Place(spot.anchor, spot.position, spot.size);
}

UiRect& AddHidden(UiRect& parent, std::string name) {
    UiRect& area = parent.AddChild(std::move(name));
    area.Owner().SetActive(false);
    return area;
}

Image& PaintBox(UiRect& area, Color color, float corner) {
    // The sprite has a fixed corner in pixels, and the scale turns that into the radius asked for.
    return area.Add<Image>(IconSprite(Icon::RoundedBox), color)
        .SetBorderScale(corner / kBoxCornerPixels);
}

UiRect& AddBox(UiRect& parent, std::string name, const Spot& spot, Color color, float corner) {
    UiRect& box = AddArea(parent, std::move(name), spot);
    PaintBox(box, color, corner);
    return box;
}

void AddShadow(UiRect& parent, float reach) {
    const float drop = reach / 3;
    // The shadow is shifted without changing its size: a reach of 12 gives 12 at the sides, 16 on
    // one of the other edges and 8 on the opposite one.
    UiRect& shadow = parent.AddChild("Shadow").Stretch(-reach, -reach - drop, -reach, drop - reach);
    shadow.Add<Image>(IconSprite(Icon::SoftBox), kBlack.WithAlpha(0.45f))
        .SetBorderScale(2 * reach / kBoxCornerPixels);
}

Image& AddIcon(UiRect& parent, Icon icon, const Spot& spot, Color color) {
    return AddArea(parent, "Icon", spot).Add<Image>(IconSprite(icon), color);
}

UiRect& AddBadge(UiRect& parent, Icon icon, const Spot& spot, Color disc, Color ink) {
    UiRect& badge = AddArea(parent, "Badge", spot);
    badge.Add<Image>(IconSprite(Icon::Disc), disc);
    AddIcon(badge, icon, {anchor::kCentre, {0, 0}, spot.size * 0.6f}, ink);
    return badge;
}

Text& AddLabel(UiRect& parent, std::string text, const Spot& spot, float size, Color color) {
    Text& label = AddArea(parent, "Label", spot).Add<Text>(std::move(text), size, color);
    // The spot's horizontal anchor doubles as the text alignment, so a label anchored to the right
    // also ends at the right.
    return label.SetBold().SetWrap(false).SetShrinkToFit().SetAlignment({spot.anchor.x, 0.5f});
}

Text& AddParagraph(UiRect& parent, std::string text, const Spot& spot, Color color) {
    Text& lines = AddArea(parent, "Text", spot).Add<Text>(std::move(text), theme::kBodySize, color);
    return lines.SetShrinkToFit().SetAlignment({spot.anchor.x, 0.5f});
}

float KeyCapWidth(const std::string& caption) {
    // Estimates the width from the number of bytes: three letters give 36, while a single one
    // would give 20 and is raised to 24, a square cap.
    return std::max(kKeyCapHeight, 12 + 8.0f * caption.size());
}

UiRect& AddKeyCap(UiRect& parent, const std::string& caption, Vec2 place, Vec2 position) {
    constexpr float kCorner = 6;
    const Vec2 size{KeyCapWidth(caption), kKeyCapHeight};
    UiRect& cap = parent.AddChild("Key").PlaceCentre(place, position, size);
    PaintBox(cap, palette::kSteel, kCorner);
    // The face stops 3 units short of one edge, where the darker cap shows through and gives the
    // key some depth.
    UiRect& face = cap.AddChild("Face").Stretch(0, 3, 0, 0);
    PaintBox(face, theme::kText, kCorner);
    AddLabel(face, caption, {anchor::kCentre, {0, 0}, size}, kKeyCapTextSize, theme::kDeep);
    return cap;
}

UiRect& AddKeyHint(UiRect& parent, Key key, Vec2 place, Vec2 position) {
    UiRect& cap = AddKeyCap(parent, KeyName(key), place, position);
    // Sits on the cap itself, so the face and the caption come and go with it.
    cap.Add<ShownFor>(InputMode::Keyboard);
    return cap;
}

}  // namespace content
