/*
 * Answers by name from the World's ControlBoard; a name that nothing has set reads as 0 or false.
 */
#include "platform/input/Controls.h"

#include "platform/input/ControlBoard.h"
#include "platform/scene/World.h"

namespace platform {

float Controls::Axis(std::string_view name) {
    return World::Use<ControlBoard>().ReadAxis(name);
}

bool Controls::Held(std::string_view name) {
    const ControlBoard::ButtonState button = World::Use<ControlBoard>().ReadButton(name);
    // A tap that begins and ends within one frame has no holder left, yet still reads as held.
    return button.holders > 0 || button.pressed;
}

bool Controls::Pressed(std::string_view name) {
    return World::Use<ControlBoard>().ReadButton(name).pressed;
}

bool Controls::Released(std::string_view name) {
    return World::Use<ControlBoard>().ReadButton(name).released;
}

}  // namespace platform
