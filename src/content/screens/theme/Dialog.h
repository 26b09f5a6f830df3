#pragma once

#include <string>

#include "content/screens/theme/Widgets.h"

namespace content {

/// A card in the middle of a veiled screen, which covers every control that was added before it.
struct Dialog {
    /// Starts switched off.
    Object& root;
    /// The card below its heading, inside the padding.
    UiRect& body;
    UiRect& heading;
    Text& title;
    Vec2 bodySize;

    /// The button at the foot of the card that Enter presses.
    Button& AddMainButton(ButtonSpec spec) const;
    /// The one to the left of it, which Esc presses.
    Button& AddBackButton(ButtonSpec spec) const;
    /// The only one, in the middle, which both keys press.
    Button& AddOnlyButton(ButtonSpec spec) const;
};

/// The room that the buttons take at the foot of a dialog's body.
inline constexpr float kDialogFootHeight = theme::kButtonHeight + 24;

/// `name` is also the first title.
Dialog AddDialog(UiRect& parent, const std::string& name, Icon icon, Vec2 bodySize);

// For panels that no rule opens or closes. Both play the scene's click.
void OpenOnClick(Button& button, Object& panel);
void CloseOnClick(Button& button, Object& panel);

}  // namespace content
