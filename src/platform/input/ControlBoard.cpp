/*
 * Collects what sticks, drags and buttons report under a name, and adds it up when read. Press and
 * release marks last until the next Input stage clears them, while tilts and holds stand until
 * changed.
 */
#include "platform/input/ControlBoard.h"

#include "platform/core/Math.h"

namespace platform {

ControlBoard::ControlBoard() {
    RunAt(Stage::Input, [this] { BeginFrame(); });
    RunAt(Stage::Simulation, [this] {
        for (auto& [name, axis] : axes) axis.drag.EndStep();
    });
}

void ControlBoard::BeginFrame() {
    for (auto& [name, axis] : axes) axis.drag.BeginFrame();
    for (auto& [name, button] : buttons) button.pressed = button.released = false;
}

void ControlBoard::SetTilt(const Tracked& stick, const std::string& axis, float tilt) {
    std::vector<Tilt>& tilts = axes[axis].tilts;
    // Also drops tilts of destroyed sticks, whose Ref reads as empty.
    std::erase_if(tilts, [&](const Tilt& other) { return !other.stick || other.stick == &stick; });
    if (tilt != 0) tilts.push_back({stick, tilt});
}

void ControlBoard::Hold(const std::string& button, bool fresh) {
    ButtonState& state = buttons[button];
    ++state.holders;
    state.pressed |= fresh;
}

void ControlBoard::Release(const std::string& button) {
    ButtonState& state = buttons[button];
    // Several controls may hold one button, and only the last to let go releases it. Each call
    // must match an earlier Hold.
    if (--state.holders == 0) state.released = true;
}

float ControlBoard::ReadAxis(std::string_view name) const {
    const auto found = axes.find(name);
    if (found == axes.end()) return 0;
    float tilt = 0;
    for (const Tilt& one : found->second.tilts) tilt += one.value;
    // Only the tilts are clamped: 0.8 and 0.7 with a drag of 2 read as 3.
    return Clamp(tilt, -1, 1) + found->second.drag.Read();
}

ControlBoard::ButtonState ControlBoard::ReadButton(std::string_view name) const {
    const auto found = buttons.find(name);
    return found == buttons.end() ? ButtonState{} : found->second;
}

}  // namespace platform
