/*
 * Shows the mission panel's two pages and keeps the locks of the shooting rooms. `WarningPanel`
 * stores the mission that `StartWarningMission` later starts, and `MissionTimer` sets the locks
 * that `OnFrame` counts down. A room's lock image doubles as its locked state.
 */
#include "missions/dialogue/MissionDialogManager.h"

#include <algorithm>
#include <limits>

#include "game/Show.h"
#include "game/audio/AudioManager.h"
#include "missions/dialogue/StartRepeatMission.h"
#include "missions/starts/CooldownText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Corvane {
namespace {

constexpr float kRoomLockSeconds = 120;

void PanelClick() {
    if (AudioManager::inst) AudioManager::inst->Click();
}

void Lock(MissionDialogManager::ShootingUI& room, bool locked) {
    Show(room.lockImage, locked);
    if (room.timerUI) room.timerUI->Owner().SetActive(locked);
    if (room.btn) room.btn->SetInteractable(!locked);
}

}  // namespace

void MissionDialogManager::OpenPanel() {
    Show(shootPanel);
    Hide(warningPanel);
    Show(missionPanel);
    openP = true;
    PanelClick();
}

void MissionDialogManager::WarningPanel(RepeatMissions mis, int ID) {
    warnMis = mis;
    warnID = ID;
    Hide(shootPanel);
    Show(warningPanel);
    Show(missionPanel);
    PanelClick();
}

void MissionDialogManager::StartWarningMission() {
    Hide(missionPanel);
    StartRepeatMission(warnMis, warnID);
    PanelClick();
}

void MissionDialogManager::ClosePanel() {
    HidePanel();
}

void MissionDialogManager::StartMission(int /*id*/) {
    HidePanel();
}

float MissionDialogManager::MissionTimer(int id) {
    // Unchosen rooms count too: locking one for 120 seconds beside another with 30 left returns
    // 30.
    float least = std::numeric_limits<float>::max();
    for (ShootingUI& room : rooms) {
        if (room.ID == id) {
            Lock(room, true);
            room.timer = kRoomLockSeconds;
        }
        least = std::min(least, room.timer);
    }
    // Without rooms `least` would still be the largest float.
    return rooms.empty() ? 0 : least;
}

void MissionDialogManager::OnFrame() {
    for (ShootingUI& room : rooms) {
        // A room without a lock image is skipped, so its timer stands still.
        if (!room.lockImage || !room.lockImage->IsActiveSelf()) continue;
        // Tested before the subtraction, so a room opens the frame after its timer drops below
        // zero.
        if (room.timer < 0) {
            Lock(room, false);
            continue;
        }
        room.timer -= Clock::Delta();
        // Only the text depends on the open page; the countdown goes on behind a closed panel.
        if (openP && room.timerUI) room.timerUI->SetText(CooldownText(room.timer));
    }
}

void MissionDialogManager::HidePanel() {
    Hide(missionPanel);
    openP = false;
    PanelClick();
}

}  // namespace Corvane
