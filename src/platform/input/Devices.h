#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/Movement.h"
#include "platform/scene/System.h"

namespace platform {

class KeySet {
public:
    bool Has(Key key) const { return bits[static_cast<int>(key)]; }
    void Set(Key key, bool value = true) { bits[static_cast<int>(key)] = value; }

private:
    std::bitset<kKeyCount> bits;
};

inline bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

/// One thing that a finger, or the free mouse, has done.
struct PointerChange {
    enum class Kind { Down, Move, Up };
    static constexpr int kMouse = -1;

    Kind kind = Kind::Move;
    int pointer = 0;
    Vec2 position{0};
};

/// The state of keyboard, mouse and screen, behind Input and InputFeed.
class Devices final : public System {
public:
    /// What has happened since the frame before.
    struct Changes {
        KeySet pressed;
        KeySet released;
        std::vector<PointerChange> pointers;
        Vec2 capturedMovement{0};
        float wheelNotches = 0;
        bool focusLost = false;
    };

    Devices();

    /// Has `change` made at the start of the next frame.
    void Queue(std::function<void(Devices&)> change) { queued.push_back(std::move(change)); }
    void DropQueued() { queued.clear(); }

    void PressKey(Key key);
    void ReleaseKey(Key key);
    void MoveMouse(Vec2 position, Vec2 pixels);
    void TurnWheel(float notches) { changes.wheelNotches += notches; }
    void PutFinger(int finger, Vec2 position);
    void MoveFinger(int finger, Vec2 position);
    void LiftFinger(int finger);
    void LoseFocus();

    const Changes& ThisFrame() const { return changes; }
    bool IsHeld(Key key) const { return down.Has(key) || changes.pressed.Has(key); }
    /// Whether that mouse button went down while the mouse was captured.
    bool WasCaptured(Key button) const { return capturedButtons.Has(button); }
    Vec2 PointerPosition() const { return pointerPosition; }
    float PointerMovement(int axis) const { return movement[axis].Read(); }
    const std::vector<Touch>& Touches() const { return touches; }
    InputMode Mode() const { return mode; }

    bool MouseIsFinger() const { return mouseIsFinger; }
    void SetMouseIsFinger(bool isFinger);
    bool MouseIsCaptured() const { return mouseCaptured; }
    void SetMouseCaptured(bool captured) { mouseCaptured = captured; }

private:
    void BeginFrame();
    void AddMovement(Vec2 pixels);
    Touch* FindTouch(int finger);

    std::vector<std::function<void(Devices&)>> queued;
    Changes changes;
    KeySet down;
    KeySet capturedButtons;
    std::vector<Touch> touches;
    Vec2 mousePosition{0};
    Vec2 pointerPosition{0};
    std::array<Movement, 2> movement;
    InputMode mode = InputMode::Keyboard;
    bool mouseIsFinger = false;
    bool mouseCaptured = false;
};

}  // namespace platform
