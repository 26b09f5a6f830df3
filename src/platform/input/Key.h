#pragma once

namespace platform {

/// Keys by their place on an English keyboard, and the mouse buttons.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Up, Down, Left, Right, PageUp, PageDown,
    Space, Enter, Escape, Tab, LeftShift, LeftControl, LeftAlt,
    MouseLeft, MouseRight, MouseMiddle,
    // clang-format on
};

inline constexpr int kKeyCount = static_cast<int>(Key::MouseMiddle) + 1;

}  // namespace platform
