/*
 * Counts down game time each frame and destroys the owner at zero.
 */
#include "game/world/DestroyObj.h"

void DestroyObj::OnFrame() {
    timer -= Clock::Delta();
    if (timer <= 0) Owner().Destroy();
}
