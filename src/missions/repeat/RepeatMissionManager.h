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
    /// Whether losing something that a guard keeps fails the mission now. A success and the
    /// unloading of the scene clear such objects away too: only a mission that still runs is lost.
    static bool LossFailsMission() {
        return inst && inst->IsLive() && inst->missionOn && !inst->missionStop;
    }

    /// Starts every mission of that kind with that ID. One that has no record logs an error and
    /// changes nothing.
    void StartMission(RepeatMissions mission, int ID);
    /// Starts the recorded mission again.
    void StartMission(const Missions::CurrentMission& cm);
    /// Stops the running mission after a death or a refusal. What it placed stays until
    /// `MisObjsClear`.
    void StopMission();
    void MisObjsClear();

    Sequence Snipers(const Missions::Snipers& s);
    Sequence BattleHelic(const Missions::BattleHelic& bh);
    Sequence Tanks(const Missions::BattleTanks& tvt);
    Sequence ItemsOnRoof(const Missions::ItemsOnRoof& ior);
    Sequence Platforming(const Missions::Platforming& pl);
    Sequence Jetpack(Missions::JetpackMis& jm);

    void OnCreate() override { inst = this; }
    void OnDestroy() override;
    void OnFrame() override;

private:
    template <class Record>
    bool StartAll(std::vector<Record>& records, int ID);
    void InitMission(const Missions::MissionObj& record);

    /// The beginning that every mission shares: its event, and on a first run the world cleared
    /// behind a fade.
    Sequence Opening(std::string_view event);
    /// The fade back in, and the objective.
    Sequence Curtain(std::string objective);
    /// Waits, reports, and hands the record to the success sequence.
    Sequence Closing(const Missions::MissionObj& record, float seconds, std::string_view event,
                     bool outCar);
    Object& Place(const Recipe& recipe, const Object& at);
    /// Scenery and supplies of the site, where the recipe has any.
    void PlaceProps(const Recipe& props);
};

}  // namespace Corvane
