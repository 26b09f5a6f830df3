#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Key.h"

namespace platform {

/// A finger on the screen.
struct Touch {
    int finger = 0;
    Vec2 position{0};
};

enum class InputMode { Keyboard, Touch };

/// The devices as they are in this frame, whatever the interface makes of them.
class Input {
public:
    /// A press shorter than a frame is held for one frame.
    static bool Held(Key key);
    static bool Pressed(Key key);
    static bool Released(Key key);

    /// The screen point of the mouse, or of the first finger if that moved last.
    static Vec2 MousePosition();
    /// 0.1 for each notch turned away from the player in this frame.
    static float Wheel();
    /// In the order in which they came down.
    static const std::vector<Touch>& Touches();

    /// "Horizontal" and "Vertical": -1, 0 or 1 from W A S D and the arrows. "Mouse X" and
    /// "Mouse Y", also called "Camera X" and "Camera Y": 0.1 for each pixel that the mouse or the
    /// first finger has moved in this frame or, in a physics step, since the last step. Any other
    /// name reads 0.
    static float Axis(std::string_view name);

    /// What the player used last.
    static InputMode Mode();
};

/// A short caption: "W", "Esc", "LMB".
std::string KeyName(Key key);

}  // namespace platform
