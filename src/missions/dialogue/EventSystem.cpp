/*
 * Carries out what a dialogue leads to: a repeat mission, started at once or by way of the warning
 * page, or the mission panel. The panel is looked up at each use, so these shared objects hold no
 * reference into a scene.
 */
#include "missions/dialogue/EventSystem.h"

#include "game/Prelude.h"
#include "missions/dialogue/MissionDialogManager.h"
#include "missions/dialogue/StartRepeatMission.h"

namespace Corvane::Events {
namespace {

// Logs a missing panel and returns null, which callers must test.
Ref<MissionDialogManager> Panel() {
    const Ref<MissionDialogManager> panel = FindByType<MissionDialogManager>();
    if (!panel) Log::Error("No mission panel in this scene");
    return panel;
}

}  // namespace

void EndDialoge_2::Something() const {
    if (!warning) {
        StartRepeatMission(mis, ID);
    } else if (const Ref<MissionDialogManager> panel = Panel()) {
        panel->WarningPanel(mis, ID);
    }
}

void ShootRange::Something() const {
    if (const Ref<MissionDialogManager> panel = Panel()) panel->OpenPanel();
}

void WarningMis::Something() const {
    if (const Ref<MissionDialogManager> panel = Panel()) panel->OpenPanel();
}

}  // namespace Corvane::Events
