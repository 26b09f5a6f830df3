/*
 * Closes a start point for a time after its mission and shows the countdown. `OnMission` picks
 * between a fresh cooldown, a continued one and opening at once. `Timer` then only locks, waits
 * and unlocks, while `OnFrame` does the counting, so the two depend on the shared `timer` and
 * `timerOn`.
 */
#include "missions/starts/MissionTimer.h"

#include "game/Show.h"
#include "game/map/Minimap.h"
#include "missions/starts/CooldownText.h"
#include "missions/starts/Mission.h"
#include "platform/ui/Text.h"

namespace Corvane {
namespace {

/// The pause of game time between the end of the countdown and the start point opening again.
constexpr float kReopenSeconds = 0.01f;
constexpr int kPartsChild = 1;

}  // namespace

void MissionTimer::FindObjs() {
    canvas = Owner().FindChild("Canvas");
    const Ref<Object> parts =
        Owner().ChildCount() > kPartsChild ? Owner().Child(kPartsChild) : Ref<Object>{};
    if (!parts) return;
    lockImage = parts->FindDescendant("Image");
    misImage = parts->FindDescendant("Image mission");
    textTimerCan = parts->FindDescendant("Text");
    textMis = parts->FindDescendant("Text mission");
}

void MissionTimer::OnMission(RepeatMissions mis, int id) {
    if (const Ref<Minimap> minimap = Minimap::Inst()) {
        minimap->AddMisObject(Owner(), static_cast<int>(missionName) - 1);
    }
    if (const Ref<Mission> trigger = Trigger()) trigger->InitTrig();
    Show(mission);
    Show(canvas);
    // Only the start point whose kind and ID both match gets the full cooldown; the others keep
    // what they had left.
    if (mis == missionName && id == mis_ID) {
        timer = timeToRepeat;
        // The old sequence is stopped first, or two would run and the older could reopen the point
        // as well.
        cooldown.Stop();
        cooldown = Start(Timer());
    } else if (timer <= 0) {
        SetCantTake(false);
        Vision(true);
    } else {
        // A cooldown from before goes on from where it stands.
        cooldown.Stop();
        cooldown = Start(Timer());
    }
}

void MissionTimer::Vision(bool mis) {
    Show(misImage, mis);
    Show(textMis, mis);
    Show(lockImage, !mis);
    Show(textTimerCan, !mis);
}

Sequence MissionTimer::Timer() {
    Vision(false);
    SetCantTake(true);
    // Lets `OnFrame` count down; without it the loop below would never end.
    timerOn = true;
    while (timer > 0) {
        co_await NextFrame();
    }
    timerOn = false;
    co_await Seconds(kReopenSeconds);
    // The last frame usually takes the time below zero, so it is set back to exactly 0.
    timer = 0;
    Vision(true);
    SetCantTake(false);
}

Ref<Mission> MissionTimer::Trigger() const {
    return mission ? mission->Get<Mission>() : Ref<Mission>{};
}

void MissionTimer::OnFrame() {
    if (!timerOn) return;
    timer -= Clock::Delta();
    if (textTimer) textTimer->SetText(CooldownText(timer));
}

void MissionTimer::SetCantTake(bool value) const {
    if (const Ref<Mission> trigger = Trigger()) trigger->cantTake = value;
}

}  // namespace Corvane
