#pragma once

#include <vector>

#include "game/Prelude.h"
#include "missions/repeat/MissionRecords.h"

namespace Corvane {

/// Runs the repeat missions of the city, one at a time, and holds the progress of the running one,
/// which enemies, pickups, zones and targets raise.
class RepeatMissionManager : public Component {
public:
    static inline Ref<RepeatMissionManager> inst;

    Missions::CurrentMission currentMission;
    /// Saving, jobs, the shop and adverts wait while it is set.
    bool missionOn = false;
    /// The running mission was ended by a death or a refusal.
    bool missionStop = false;
    /// The mission has been set up once, so a retry leaves the world as it is.
    bool second = false;
    std::vector<Missions::Snipers> missions_Sniper;
    /// Its child "生命值" has the gunship's health as the fill of an Image.
    Ref<Object> heliBar;
    std::vector<Missions::BattleHelic> missions_BattleHelic;
    std::vector<Missions::BattleTanks> missions_Tanks;
    std::vector<Missions::ItemsOnRoof> missions_Items;
    std::vector<Missions::Platforming> missions_Platforming;
    std::vector<Missions::JetpackMis> missions_Jetpack;
    /// What the running mission has placed, and takes away when it ends.
    std::vector<Ref<Object>> missionObjects;
    Ref<Object> go;
    SequenceHandle curMission;
    bool trig = false;
    int hits = 0;
    int counter = 0;
    /// The seconds left of the jetpack mission; the player dies when they are up.
    float timer = 0;
    bool timerOnDeath = false;

    /// False in a scene without missions.
    static bool IsMissionOn() { return inst && inst->missionOn; }

    /// Stops the running mission after a death or a refusal. What it placed stays until
    /// `MisObjsClear`.
    void StopMission();
    void MisObjsClear();

    void OnCreate() override { inst = this; }
    void OnDestroy() override;
    void OnFrame() override;
};

}  // namespace Corvane
