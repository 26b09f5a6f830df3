#pragma once

#include "missions/repeat/MissionRecords.h"

namespace Corvane {

/// Where a dialogue's end and the warning page hand over to the mission runner.
void StartRepeatMission(RepeatMissions mis, int ID);

}  // namespace Corvane
