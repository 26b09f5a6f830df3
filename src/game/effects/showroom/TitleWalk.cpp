/*
 * Steps along direction while vectorWalk is set; the timed return to the start runs either way.
 */
#include "game/effects/showroom/TitleWalk.h"

void TitleWalk::OnFrame() {
    if (vectorWalk) Owner().Move(MoveTowards(Vec3{0}, direction, speed * Clock::Delta()));
    if (t > time) {
        t = 0;
        Owner().SetPosition(offset);
    }
    t += Clock::Delta();
}
