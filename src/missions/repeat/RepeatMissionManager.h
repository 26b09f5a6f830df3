#pragma once

#include "game/Prelude.h"

namespace Corvane {

enum class RepeatMissions { None, BattleHelic, Tanks, Snipers, ItemsOnRoof, Platforming, Jetpack };

namespace Missions {

/// The mission that runs, or that ran last.
struct CurrentMission {
    RepeatMissions repeatMission = RepeatMissions::None;
    int missionID = 0;
};

}  // namespace Missions

/// The progress of the running repeat mission, which the whole game shares.
class RepeatMissionManager : public Component {
public:
    static inline Ref<RepeatMissionManager> inst;

    Missions::CurrentMission currentMission;
    bool missionOn = false;
    /// How many of the mission's targets are gone.
    int counter = 0;

    /// False in a scene without missions.
    static bool IsMissionOn() { return inst && inst->missionOn; }

    void OnCreate() override { inst = this; }
};

}  // namespace Corvane
