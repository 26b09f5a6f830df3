#pragma once

#include <vector>

#include "game/Prelude.h"
#include "missions/repeat/MissionRecords.h"

/// The order in which the start points open: those up to the furthest unlocked one are in the
/// world, and a win at that one opens the next. One in the city. While it is not live, all but
/// `Instance` do nothing.
class QueueMissions : public Component {
public:
    struct MissionData {
        /// The start point's object, which carries its `MissionTimer`.
        Ref<Object> misStart;
        Corvane::RepeatMissions misName = Corvane::RepeatMissions::None;
        int misID = 0;
    };

    std::vector<MissionData> missions;
    /// The furthest unlocked entry, as last read from the profile.
    int currentMission = 0;

    /// Found in the scene on first use. Empty in a scene without one.
    static Ref<QueueMissions> Instance();

    /// Shows the start points up to the furthest unlocked one, and hides the rest.
    void Init();
    /// After a win at `mName` with `ID`: a win at the furthest unlocked one opens the next.
    void CheckQueue(Corvane::RepeatMissions mName, int ID);
    /// Tints the furthest unlocked start point red on the minimap, and with `before` the one before
    /// it back to white.
    void ColorCurMis(bool before);
    void ResetPref();

private:
    /// The start point of entry `index`, or empty past either end.
    Ref<Object> StartOf(int index) const;

    static inline Ref<QueueMissions> _instance;
};
