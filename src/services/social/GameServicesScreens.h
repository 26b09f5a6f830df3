#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "platform/online/GameServices.h"

/// Draws the client's achievements and leaderboards screens in the scene's own panels, whenever
/// the client opens one.
class GameServicesScreens : public Component {
public:
    struct AchievementRow {
        std::string id;
        /// Shown once it is unlocked, in place of `locked`.
        Ref<Object> unlocked;
        Ref<Object> locked;
    };

    struct BoardRow {
        std::string id;
        Ref<Text> best;
        /// After the number, such as "km".
        std::string unit;
        Ref<Text> player;
    };

    Ref<Object> achievementsPanel;
    Ref<Text> achievementsSummary;
    std::vector<AchievementRow> achievements;

    Ref<Object> leaderboardsPanel;
    Ref<Text> leaderboardsSummary;
    std::vector<BoardRow> boards;

    void Open(ServicesScreen screen, const std::string& board);

    void OnCreate() override;

private:
    void FillAchievements();
    void FillLeaderboards();
};
