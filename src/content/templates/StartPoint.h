#pragma once

#include <string>

#include "game/Prelude.h"
#include "missions/repeat/MissionRecords.h"

namespace content {

struct StartPointLook {
    Corvane::RepeatMissions kind = Corvane::RepeatMissions::None;
    int id = 0;
    /// Shown on its sign.
    std::string title;
};

/// A repeat mission's start point, standing on the ground at its origin: a beam that is seen from
/// across the city, a pin above a sign that shows the mission, or the lock and the countdown while
/// it cools down, and the trigger. The `Mission` of its first child still needs its dialogue and
/// its end action.
Recipe StartPoint(StartPointLook look);

}  // namespace content
