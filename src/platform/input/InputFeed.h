#pragma once

#include "platform/core/Math.h"
#include "platform/input/Key.h"

namespace platform {

/// How the host, or a test that acts as a player, hands input to the current world. What is fed
/// between two frames takes effect at the start of the second; a press and its release that come
/// together are both seen. Positions are screen points.
class InputFeed {
public:
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void SetKey(Key key, bool down) { down ? KeyDown(key) : KeyUp(key); }
    static void MouseMove(Vec2 position, Vec2 movement);
    /// Notches; positive is away from the player.
    static void Wheel(float notches);

    static void TouchDown(int finger, Vec2 position);
    static void TouchMove(int finger, Vec2 position);
    static void TouchUp(int finger);

    /// The focus is gone: lets go of every key, finger and control, and clicks nothing.
    static void ReleaseAll();
    /// Makes the mouse, with its left button down, a finger and nothing else.
    static void SetMouseIsFinger(bool isFinger);
    /// Whether the host should hide the pointer and keep it in the window just now.
    static bool WantsMouseCaptured();
};

}  // namespace platform
