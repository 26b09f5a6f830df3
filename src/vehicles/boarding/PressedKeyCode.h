#pragma once

#include <array>
#include <string_view>

namespace Corvane {

/// The buttons of the helicopter.
enum class PressedKeyCode {
    SpeedUpPressed,
    SpeedDownPressed,
    ForwardPressed,
    BackPressed,
    LeftPressed,
    RightPressed,
    TurnLeftPressed,
    TurnRightPressed,
};

/// The names of their on-screen controls, in the same order.
inline constexpr std::array<std::string_view, 8> kKeyCodes{
    "HUp", "HDown", "HForward", "HBack", "HLeft", "HRight", "HRLeft", "HRRight"};

}  // namespace Corvane
