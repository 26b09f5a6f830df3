#pragma once

// The buttons, bars and lists of menus.

#include <string>
#include <vector>

#include "content/screens/theme/Pieces.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"

namespace content {

enum class Tone { Plain, Main, Good, Danger };

struct ButtonSpec {
    /// The object's name, and the label unless one is given.
    std::string name;
    Icon icon;
    Tone tone = Tone::Plain;
    /// The first is shown.
    std::vector<Key> keys;
    std::string label;
};

/// An icon and a label on a raised face.
Button& AddButton(UiRect& parent, const ButtonSpec& spec, const Spot& spot);
/// The same with the icon alone.
Button& AddIconButton(UiRect& parent, const ButtonSpec& spec, const Spot& spot);
/// The label of a button that `AddButton` made.
Text& LabelOf(const Button& button);
/// A button that is not seen and takes no taps, for keys alone.
Button& AddShortcut(UiRect& parent, std::vector<Key> keys);

/// A read-out from 0 to 1 that starts full.
Slider& AddBar(UiRect& parent, std::string name, const Spot& spot, Color color);
Slider& AddSlider(UiRect& parent, std::string name, const Spot& spot, float min, float max);
Dropdown& AddDropdown(UiRect& parent, std::string name, const Spot& spot,
                      std::vector<std::string> options);

struct Purse {
    Text& amount;
    /// The plus at its end.
    Button& more;
};

inline constexpr Vec2 kPurseSize{212, 48};

/// The player's money, at `position` from the top right of `parent`.
Purse AddPurse(UiRect& parent, Vec2 position);

}  // namespace content
