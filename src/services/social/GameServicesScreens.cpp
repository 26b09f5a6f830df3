/*
 * Fills the achievements or the leaderboards panel from the client's data and shows one in place
 * of the other. OnCreate subscribes Open to the client's screen requests, and each request reads
 * progress and best scores afresh. What changes while a panel is up therefore appears only when a
 * screen is next asked for.
 */
#include "services/social/GameServicesScreens.h"

#include "game/Show.h"
#include "platform/ui/Text.h"

namespace {

// In percent, the same 100 that SocialInstance sends to unlock: a row at 99.5 still counts as
// locked.
constexpr double kUnlocked = 100;

}  // namespace

void GameServicesScreens::Open(ServicesScreen screen, const std::string&) {
    // One board alone is shown among the others.
    const bool listsAchievements = screen == ServicesScreen::Achievements;
    if (listsAchievements) {
        FillAchievements();
    } else {
        FillLeaderboards();
    }
    // Both panels are set on each request, so going from one screen to the other also hides the
    // first.
    Show(achievementsPanel, listsAchievements);
    Show(leaderboardsPanel, !listsAchievements);
}

void GameServicesScreens::OnCreate() {
    GameServices::ScreenRequests().Add(*this, &GameServicesScreens::Open);
}

void GameServicesScreens::FillAchievements() {
    const GameServicesClient& client = GameServices::Client();
    int unlocked = 0;
    for (const AchievementRow& row : achievements) {
        const bool done = client.Progress(row.id) >= kUnlocked;
        unlocked += done;
        Show(row.unlocked, done);
        Show(row.locked, !done);
    }
    if (achievementsSummary) {
        // The total is the number of rows in the panel, not of entries in the store.
        achievementsSummary->SetText(fmt::format("{} · {} of {} unlocked", client.PlayerName(),
                                                 unlocked, achievements.size()));
    }
}

void GameServicesScreens::FillLeaderboards() {
    const GameServicesClient& client = GameServices::Client();
    for (const BoardRow& row : boards) {
        const auto best = client.BestScore(row.id);
        if (row.best) {
            // Tests whether there is a score at all, not its value, so a best of 0 is still
            // printed as a number.
            if (!best) {
                row.best->SetText("No score yet");
            } else {
                row.best->SetText(row.unit.empty() ? fmt::format("{}", *best)
                                                   : fmt::format("{} {}", *best, row.unit));
            }
        }
        // The rank is fixed text, as the row lists nobody but the local player; without a score it
        // is blanked.
        if (row.player) row.player->SetText(best ? fmt::format("#1  {}", client.PlayerName()) : "");
    }
    if (leaderboardsSummary) {
        leaderboardsSummary->SetText(
            fmt::format("{} · your best on this phone", client.PlayerName()));
    }
}
