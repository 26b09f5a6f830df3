#pragma once

// The smallest parts of a screen. Each `Add` makes a child of `parent`; those that take no place
// fill it.

#include <string>

#include "content/screens/icons/Icons.h"
#include "content/screens/theme/Theme.h"
#include "platform/input/Key.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content {

/// Where a rectangle lies: its own `anchor` is at `position` from the same place of its parent.
struct Spot {
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
};

/// A canvas over the whole screen. A higher `order` lies on top.
UiRect& AddCanvas(Scene& scene, std::string name, int order = 0);
UiRect& AddArea(UiRect& parent, std::string name, const Spot& spot);
/// An area that fills its parent and starts switched off.
UiRect& AddHidden(UiRect& parent, std::string name);

/// Makes `area` itself a box with round corners.
Image& PaintBox(UiRect& area, Color color, float corner = theme::kCardCorner);
UiRect& AddBox(UiRect& parent, std::string name, const Spot& spot, Color color,
               float corner = theme::kCardCorner);
/// A soft shadow round `parent`, for whatever is added to it next.
void AddShadow(UiRect& parent, float reach);

Image& AddIcon(UiRect& parent, Icon icon, const Spot& spot, Color color = theme::kText);
/// An icon in the middle of a disc.
UiRect& AddBadge(UiRect& parent, Icon icon, const Spot& spot, Color disc, Color ink = theme::kText);

/// One bold line, aligned to the side of its spot's anchor, that shrinks to fit.
Text& AddLabel(UiRect& parent, std::string text, const Spot& spot, float size,
               Color color = theme::kText);
/// Plain lines that wrap and shrink to fit.
Text& AddParagraph(UiRect& parent, std::string text, const Spot& spot, Color color = theme::kText);

/// The picture of a key, centred at `position` from the parent's `place`.
UiRect& AddKeyCap(UiRect& parent, const std::string& caption, Vec2 place, Vec2 position);
float KeyCapWidth(const std::string& caption);
/// A key cap that shows only while the keyboard is in use.
UiRect& AddKeyHint(UiRect& parent, Key key, Vec2 place, Vec2 position = Vec2{0});

}  // namespace content
