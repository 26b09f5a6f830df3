#pragma once

#include <string_view>

namespace platform {

/// The on-screen sticks, pads and buttons by name. Controls that share a name add up, and a name
/// that no control has reads as idle.
class Controls {
public:
    /// A stick gives -1 to 1. A pad gives this frame's drag in canvas units or, in a physics step,
    /// the drag since the last step.
    static float Axis(std::string_view name);
    static bool Held(std::string_view name);
    /// True in one frame.
    static bool Pressed(std::string_view name);
    static bool Released(std::string_view name);
};

}  // namespace platform
