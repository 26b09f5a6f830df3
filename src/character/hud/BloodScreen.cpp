/*
 * Sets the group's alpha to 1, then lowers it by 3 a second until it is under 0.1, about 0.3
 * seconds later.
 */
#include "character/hud/BloodScreen.h"

#include "platform/ui/UiGroup.h"

namespace Corvane {

Sequence BloodScreen::BloodIE() {
    constexpr float kFadePerSecond = 3;
    constexpr float kFaintAlpha = 0.1f;
    gridBlood->SetAlpha(1);
    while (gridBlood->Alpha() >= kFaintAlpha) {
        gridBlood->SetAlpha(gridBlood->Alpha() - kFadePerSecond * Clock::Delta());
        co_await NextFrame();
    }
}

}  // namespace Corvane
