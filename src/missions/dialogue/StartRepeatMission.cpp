#include "missions/dialogue/StartRepeatMission.h"

#include "missions/repeat/RepeatMissionManager.h"

namespace Corvane {

void StartRepeatMission(RepeatMissions mis, int ID) {
    if (!RepeatMissionManager::inst) {
        Log::Error("No mission runner in this scene to start a mission");
        return;
    }
    // TO WIRE: RepeatMissionManager::inst->StartMission(mis, ID);
    Log::Error("Cannot start mission {} {} yet", static_cast<int>(mis), ID);
}

}  // namespace Corvane
