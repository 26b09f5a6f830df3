#pragma once

#include "game/Prelude.h"
#include "missions/repeat/MissionRecords.h"

namespace Corvane {

class Mission;

/// A start point: the mission that it offers, its minimap icon, its on-site canvas, and the
/// cooldown after its mission was won here. Its trigger is the child `mission`.
class MissionTimer : public Component {
public:
    RepeatMissions missionName = RepeatMissions::None;
    int mis_ID = 0;
    Ref<Object> mission;
    Ref<Text> textTimer;
    /// Seconds of game time before the mission can be taken here again.
    float timeToRepeat = 120;
    Ref<Object> canvas;
    Ref<Object> lockImage;
    Ref<Object> misImage;
    /// The object of `textTimer`.
    Ref<Object> textTimerCan;
    /// The mission's title.
    Ref<Object> textMis;

    /// The canvas is the child "Canvas"; its parts are found by name under the second child.
    void FindObjs();
    /// Shows the start point again once the world is ready. `mis` and `id` name the mission just
    /// won, or are None and -1.
    void OnMission(RepeatMissions mis, int id);
    /// True: the mission's picture and title. False: the lock and the countdown.
    void Vision(bool mis);
    /// The cooldown, from whatever `timer` holds.
    Sequence Timer();

    /// Empty if the trigger child has none.
    Ref<Mission> Trigger() const;
    /// Seconds of cooldown left.
    float TimeLeft() const { return timer; }

    void OnFrame() override;

private:
    void SetCantTake(bool value) const;

    float timer = 0;
    bool timerOn = false;
    SequenceHandle cooldown;
};

}  // namespace Corvane
