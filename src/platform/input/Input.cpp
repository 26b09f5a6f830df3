/*
 * Answers questions about keys, pointer and touches from the Devices of the current world and
 * keeps no state of its own. The named axes are worked out from the same held keys and pointer
 * movement at each call, and KeyName turns a key into its caption without asking the devices.
 */
#include "platform/input/Input.h"

#include "platform/input/Devices.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;

const Devices& State() {
    return World::Use<Devices>();
}

// Two keys for the same direction count once: D with Right gives 1, not 2, and D with A gives 1 -
// 1 = 0.
float Either(Key first, Key second) {
    return Input::Held(first) || Input::Held(second) ? 1 : 0;
}

// Relies on letters and digits being consecutive both in Key and in the character set: Digit3 lies
// three past Digit0, so '0' + 3 gives "3".
std::string Offset(char first, Key firstKey, Key key) {
    return {static_cast<char>(first + static_cast<int>(key) - static_cast<int>(firstKey))};
}

}  // namespace

bool Input::Held(Key key) {
    return State().IsHeld(key);
}

bool Input::Pressed(Key key) {
    return State().ThisFrame().pressed.Has(key);
}

bool Input::Released(Key key) {
    return State().ThisFrame().released.Has(key);
}

Vec2 Input::MousePosition() {
    return State().PointerPosition();
}

float Input::Wheel() {
    return State().ThisFrame().wheelNotches * kAxisPerNotch;
}

const std::vector<Touch>& Input::Touches() {
    return State().Touches();
}

float Input::Axis(std::string_view name) {
    if (name == "Horizontal") return Either(Key::D, Key::Right) - Either(Key::A, Key::Left);
    if (name == "Vertical") return Either(Key::W, Key::Up) - Either(Key::S, Key::Down);
    // A movement of 20 pixels reads as 2.
    if (name == "Mouse X" || name == "Camera X") return State().PointerMovement(0) * kAxisPerPixel;
    if (name == "Mouse Y" || name == "Camera Y") return State().PointerMovement(1) * kAxisPerPixel;
    return 0;
}

InputMode Input::Mode() {
    return State().Mode();
}

std::string KeyName(Key key) {
    switch (key) {
        case Key::Up: return "↑";
        case Key::Down: return "↓";
        case Key::Left: return "←";
        case Key::Right: return "→";
        case Key::PageUp: return "PgUp";
        case Key::PageDown: return "PgDn";
        case Key::Space: return "Space";
        case Key::Enter: return "Enter";
        case Key::Escape: return "Esc";
        case Key::Tab: return "Tab";
        case Key::LeftShift: return "Shift";
        case Key::LeftControl: return "Ctrl";
        case Key::LeftAlt: return "Alt";
        case Key::MouseLeft: return "LMB";
        case Key::MouseRight: return "RMB";
        case Key::MouseMiddle: return "MMB";
        // Whatever has no case above and lies past Z is taken for a digit, so a key added to the
        // enum needs its own case here.
        default: return key <= Key::Z ? Offset('A', Key::A, key) : Offset('0', Key::Digit0, key);
    }
}

}  // namespace platform
