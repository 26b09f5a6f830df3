/*
 * Raises the runner's `trig` for whichever vehicle the player drives in, and does nothing without
 * a runner.
 */
#include "missions/garage/MisTheftSellTrig.h"

#include "missions/repeat/RepeatMissionManager.h"
#include "population/traffic/AIVehicle.h"

namespace Corvane {

void MisTheftSellTrig::OnTriggerEnter(Collider& other) {
    if (AIVehicle::DrivenByPlayer(other) && RepeatMissionManager::inst)
        RepeatMissionManager::inst->trig = true;
}

}  // namespace Corvane
