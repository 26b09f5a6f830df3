#pragma once

// The controls that lie over the game. A HUD adds its look pad first, so that the rest lie on it.

#include <string>

#include "content/screens/theme/Pieces.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScreenButton.h"
#include "platform/ui/ScreenPad.h"
#include "platform/ui/ScreenStick.h"

namespace content {

/// A round control, centred at `position` from the `corner` of its HUD.
struct ControlSpec {
    std::string name;
    Icon icon;
    Key key;
    Vec2 position;
    float diameter = 80;
    Vec2 corner = anchor::kBottomRight;
};

/// Where the get-in and get-out buttons lie, from the bottom right.
inline constexpr Vec2 kBoardingPosition{-72, 420};

/// A control that the rules read by its name.
ScreenButton& AddControl(UiRect& hud, const ControlSpec& spec);
/// A control that raises events.
Button& AddActionButton(UiRect& hud, const ControlSpec& spec);
/// The picture on either kind.
Image& IconOf(const PushWidget& control);

/// For the left thumb, or W A S D. It is hidden while the keyboard is in use.
ScreenStick& AddStick(UiRect& hud, std::string xAxis = "Horizontal",
                      std::string yAxis = "Vertical");
/// All of the screen that the minimap and the money leave.
UiRect& AddLookArea(UiRect& hud);
/// A pad on that area, which follows the mouse.
ScreenPad& AddLookPad(UiRect& hud, std::string xAxis, std::string yAxis);

}  // namespace content
