#pragma once

#include <vector>

#include "game/Prelude.h"
#include "missions/repeat/MissionRecords.h"

namespace Corvane {

/// The mission panel: its shooting-range page, whose rooms lock for a while once chosen, and its
/// warning page, which asks before a mission starts.
class MissionDialogManager : public Component {
public:
    struct ShootingUI {
        Ref<Button> btn;
        Ref<Object> lockImage;
        Ref<Text> timerUI;
        int ID = 0;
        /// Seconds of game time until the room opens again.
        float timer = 0;
    };

    std::vector<ShootingUI> rooms;
    Ref<Object> missionPanel;
    Ref<Object> shootPanel;
    Ref<Object> warningPanel;

    /// On the shooting-range page.
    void OpenPanel();
    /// Asks before starting `mis` with `ID`.
    void WarningPanel(RepeatMissions mis, int ID);
    /// The warning page's start button.
    void StartWarningMission();
    void ClosePanel();
    /// A room's button. The room itself is not used.
    void StartMission(int id);
    /// Locks every room with `id`, and returns the least time that any room stays locked.
    float MissionTimer(int id);

    void OnFrame() override;

private:
    void HidePanel();

    bool openP = false;
    RepeatMissions warnMis = RepeatMissions::None;
    int warnID = 0;
};

}  // namespace Corvane
