#include "missions/repeat/RepeatMissionManager.h"

#include "game/Show.h"
#include "game/hub/GameManager.h"
#include "game/profile/PlayerManager.h"
#include "missions/guidance/NavigationArrow.h"

namespace Corvane {

void RepeatMissionManager::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void RepeatMissionManager::StopMission() {
    missionStop = true;
    if (NavigationArrow::inst) NavigationArrow::inst->RotateOnOff(nullptr, false);
    timerOnDeath = false;
    curMission.Stop();
    switch (currentMission.repeatMission) {
        case RepeatMissions::BattleHelic: Hide(heliBar); break;
        case RepeatMissions::Jetpack:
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
        if (object) object->Destroy();
    }
    missionObjects.clear();
}

void RepeatMissionManager::OnFrame() {
    if (!timerOnDeath) return;
    if (timer > 0) timer -= Clock::Delta();
    // The death stops the mission at once, and with it the clock, so this starts it once.
    if (timer <= 0 && PlayerManager::inst) PlayerManager::inst->Death(false);
}

}  // namespace Corvane
