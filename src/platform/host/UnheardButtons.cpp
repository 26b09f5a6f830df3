/*
 * Tracks, as bit sets, the buttons that SDL wrongly takes for held, and feeds their changes from
 * the system's state until SDL reports them itself.
 */
#include "platform/host/UnheardButtons.h"

namespace platform {
namespace {

constexpr UnheardButtons::Button kFollowedButtons[]{1, 2, 3};

UnheardButtons::Set Bit(UnheardButtons::Button button) {
    // Button 3 gives 4, the same bit as in SDL's masks.
    return UnheardButtons::Set{1} << (button - 1);
}

}  // namespace

void UnheardButtons::LetGo(Set sdlHeld) {
    unheard = sdlHeld;
    fed = seenUp = 0;
}

void UnheardButtons::Heard(Button button, bool down) {
    const Set mask = Bit(button);
    unheard &= ~mask;
    fed = down ? fed | mask : fed & ~mask;
}

void UnheardButtons::Follow(Set systemHeld, bool windowHasInput, const Feed& feed) {
    for (const Button button : kFollowedButtons) {
        const Set mask = Bit(button);
        if ((unheard & mask) == 0) continue;
        if ((systemHeld & mask) == 0) {
            seenUp |= mask;
            if (fed & mask) feed(button, false);
            // The unheard bit stays set, so later presses are followed too.
            fed &= ~mask;
        } else if ((seenUp & mask) && !(fed & mask) && windowHasInput) {
            fed |= mask;
            feed(button, true);
        }
    }
}

}  // namespace platform
