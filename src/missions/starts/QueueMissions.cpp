/*
 * Keeps the player's place in a fixed list of start points and shows the list up to that place.
 * The place is saved in the profile, and `currentMission` is a copy of it. `CheckQueue` compares
 * with the copy without rereading it, so `Init` or `ColorCurMis` must have loaded it first.
 */
#include "missions/starts/QueueMissions.h"

#include <algorithm>

#include "game/Show.h"
#include "game/map/Minimap.h"
#include "game/profile/SaveKeys.h"

Ref<QueueMissions> QueueMissions::Instance() {
    if (!_instance) _instance = FindByType<QueueMissions>(Inactive::Include);
    return _instance;
}

void QueueMissions::Init() {
    if (!IsLive()) return;
    currentMission = Corvane::save::kMissionQueue.Get();
    // With 2 saved, entries 0, 1 and 2 show and 3 onwards hide.
    for (int i = 0; i < std::ssize(missions); ++i) Show(missions[i].misStart, i <= currentMission);
}

void QueueMissions::CheckQueue(Corvane::RepeatMissions mName, int ID) {
    if (!IsLive()) return;
    const auto entry = std::find_if(missions.begin(), missions.end(), [&](const MissionData& data) {
        return data.misName == mName && data.misID == ID;
    });
    // A win at an earlier start point leaves the place alone, so replays cannot skip entries.
    if (entry == missions.end() || entry - missions.begin() != currentMission) return;
    Corvane::save::kMissionQueue.Set(currentMission + 1);
    Init();
}

void QueueMissions::ColorCurMis(bool before) {
    if (!IsLive()) return;
    currentMission = Corvane::save::kMissionQueue.Get();
    if (const Ref<Corvane::Minimap> minimap = Corvane::Minimap::Inst()) {
        minimap->ColorMisIcon(StartOf(currentMission),
                              before ? StartOf(currentMission - 1) : Ref<Object>{});
    }
}

void QueueMissions::ResetPref() {
    if (!IsLive()) return;
    Corvane::save::kMissionQueue.Delete();
}

Ref<Object> QueueMissions::StartOf(int index) const {
    return index >= 0 && index < std::ssize(missions) ? missions[index].misStart : Ref<Object>{};
}
