/*
 * Sums the pad's input into one yaw, and writes a rotation only when that changed.
 */
#include "game/effects/showroom/RotateItemShop.h"

#include "platform/input/Controls.h"

void RotateItemShop::OnFrame() {
    lookAngle -= Controls::Axis("CNShopX");
    if (lookAngle == lastLook) return;
    Owner().SetRotation(Euler(0, lookAngle, 0));
    lastLook = lookAngle;
}
