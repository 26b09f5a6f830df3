/*
 * Starts, stops and cleans up the repeat missions. StartMission checks the request, prepares the
 * player and the city, and hands over to StartAll, which finds the record and runs its sequence as
 * `curMission`. StopMission halts that sequence and hides what belongs to its kind, while OnFrame
 * runs the countdown that ends in the player's death.
 */
#include "missions/repeat/RepeatMissionManager.h"

#include "character/body/StatesManager.h"
#include "character/rope/Harpoon.h"
#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "missions/guidance/NavigationArrow.h"
#include "population/gangs/BandManager.h"

namespace Corvane {

void RepeatMissionManager::OnDestroy() {
    if (inst == this) inst = nullptr;
}

// The record type selects the sequence. IDs must be unique within a list, because `curMission`
// holds one sequence only.
template <class Record>
bool RepeatMissionManager::StartAll(std::vector<Record>& records, int ID) {
    bool found = false;
    for (Record& record : records) {
        if (record.ID != ID) continue;
        found = true;
        if constexpr (std::is_same_v<Record, Missions::JetpackMis>) {
            // One false flag for each ring, replacing those of the last run: eight rings give
            // eight flags.
            record.mis_points.assign(record.points.size(), false);
        }
        // Comes before the sequence starts, so the points to return the player to are already set
        // when it runs.
        InitMission(record);
        // The choice must be made at compile time: each sequence takes its own record type, and an
        // ordinary `if` would have to compile every call for every type.
        if constexpr (std::is_same_v<Record, Missions::BattleHelic>) {
            curMission = Start(BattleHelic(record));
        } else if constexpr (std::is_same_v<Record, Missions::BattleTanks>) {
            curMission = Start(Tanks(record));
        } else if constexpr (std::is_same_v<Record, Missions::Snipers>) {
            curMission = Start(Snipers(record));
        } else if constexpr (std::is_same_v<Record, Missions::ItemsOnRoof>) {
            curMission = Start(ItemsOnRoof(record));
        } else if constexpr (std::is_same_v<Record, Missions::Platforming>) {
            curMission = Start(Platforming(record));
        } else {
            curMission = Start(Jetpack(record));
        }
    }
    return found;
}

void RepeatMissionManager::StartMission(RepeatMissions mission, int ID) {
    // Looks only, and changes nothing, so a refused request leaves the flags and the current
    // mission as they were.
    const auto has = [ID](const auto& records) {
        return std::ranges::any_of(records, [ID](const auto& record) { return record.ID == ID; });
    };
    bool known = false;
    switch (mission) {
        case RepeatMissions::BattleHelic: known = has(missions_BattleHelic); break;
        case RepeatMissions::Tanks: known = has(missions_Tanks); break;
        case RepeatMissions::Snipers: known = has(missions_Sniper); break;
        case RepeatMissions::ItemsOnRoof: known = has(missions_Items); break;
        case RepeatMissions::Platforming: known = has(missions_Platforming); break;
        case RepeatMissions::Jetpack: known = has(missions_Jetpack); break;
        // Leaves `known` false, so a request for no mission is refused too.
        case RepeatMissions::None: break;
    }
    // Otherwise the flag would stay up with no mission to lower it, and nothing could be saved.
    if (!known) {
        Log::Error("There is no mission {} of kind {}", ID, static_cast<int>(mission));
        return;
    }

    if (PlayerManager::inst && PlayerManager::inst->player) {
        StatesManager& player = *PlayerManager::inst->player;
        player.DisableFlying();
        // Or it would stay wound up, and he could not shoot again.
        if (player.harpoon) player.harpoon->DisableHook();
    }
    missionOn = true;
    missionStop = false;
    currentMission.repeatMission = mission;
    currentMission.missionID = ID;
    if (const Ref<BandManager> gangs = BandManager::Instance()) gangs->Disable();
    switch (mission) {
        case RepeatMissions::BattleHelic: StartAll(missions_BattleHelic, ID); break;
        case RepeatMissions::Tanks: StartAll(missions_Tanks, ID); break;
        case RepeatMissions::Snipers: StartAll(missions_Sniper, ID); break;
        case RepeatMissions::ItemsOnRoof: StartAll(missions_Items, ID); break;
        case RepeatMissions::Platforming: StartAll(missions_Platforming, ID); break;
        case RepeatMissions::Jetpack: StartAll(missions_Jetpack, ID); break;
        case RepeatMissions::None: break;
    }
}

void RepeatMissionManager::StartMission(const Missions::CurrentMission& cm) {
    // Kind and ID go by value, so `cm` may be `currentMission` itself, which the call overwrites.
    StartMission(cm.repeatMission, cm.missionID);
}

void RepeatMissionManager::InitMission(const Missions::MissionObj& record) {
    currentMission.carPos = record.end_car_pos;
    currentMission.playerPos = record.end_player_pos;
    // Only an absent refusal point falls back to the end point; one that is present but null stays
    // null.
    currentMission.refuse_car_pos = record.refuse_car_pos.value_or(record.end_car_pos);
    currentMission.refuse_pl_pos = record.refuse_pl_pos.value_or(record.end_player_pos);
}

// Leaves `missionOn`, `missionObjects` and the kind and ID in `currentMission` as they are; the
// spawned objects go only with MisObjsClear.
void RepeatMissionManager::StopMission() {
    missionStop = true;
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(nullptr, false);
    // Stops the countdown, so OnFrame cannot kill the player for a mission that is over.
    timerOnDeath = false;
    curMission.Stop();
    switch (currentMission.repeatMission) {
        case RepeatMissions::BattleHelic: Hide(heliBar); break;
        case RepeatMissions::Jetpack:
            // Hides the rings of every jetpack record, not just the one that ran, so the ID is not
            // needed.
            for (const Missions::JetpackMis& record : missions_Jetpack) {
                for (const Ref<Object>& ring : record.points) Hide(ring);
            }
            if (GameManager::instance) Show(GameManager::instance->outJet);
            break;
        default: break;
    }
}

void RepeatMissionManager::MisObjsClear() {
    for (const Ref<Object>& object : missionObjects) {
        // Some objects may be gone already, for example destroyed in the fight, and their
        // references are then empty.
        if (object) object->Destroy();
    }
    missionObjects.clear();
}

void RepeatMissionManager::OnFrame() {
    if (!timerOnDeath) return;
    // The step and the test share a frame: with 0.02 s left and a step of 0.03 s the timer falls
    // to -0.01 and the death follows at once.
    if (timer > 0) timer -= Clock::Delta();
    // The death stops the mission at once, and with it the clock, so this starts it once.
    if (timer <= 0 && PlayerManager::inst) PlayerManager::inst->Death(false);
}

}  // namespace Corvane
