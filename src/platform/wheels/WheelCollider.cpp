/*
 * Enters the wheel in the WheelScene while it is enabled, and clears its contact and spin
 * afterwards.
 */
#include "platform/wheels/WheelCollider.h"

#include "platform/wheels/simulation/WheelScene.h"

namespace platform {

void WheelCollider::OnEnable() {
    droop = travel / 2;
    World::Use<WheelScene>().Add(*this);
}

void WheelCollider::OnDisable() {
    World::Use<WheelScene>().Remove(*this);
    hit.reset();
    spin = 0;
}

}  // namespace platform
