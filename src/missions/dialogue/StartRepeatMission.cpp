/*
 * Passes a mission and its number to the scene's runner, or logs an error and starts nothing
 * without one.
 */
#include "missions/dialogue/StartRepeatMission.h"

#include "missions/repeat/RepeatMissionManager.h"

namespace Corvane {

void StartRepeatMission(RepeatMissions mis, int ID) {
    if (!RepeatMissionManager::inst) {
        Log::Error("No mission runner in this scene to start a mission");
        return;
    }
    RepeatMissionManager::inst->StartMission(mis, ID);
}

}  // namespace Corvane
