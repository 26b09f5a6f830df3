/*
 * Carries game-services calls to the client and logs the results of sign-ins and reports. Init
 * publishes the instance and may sign in; after that, scores, progress and score loading go
 * through only while the client has a signed-in player, and are dropped otherwise. Opening a
 * screen differs: it may start a sign-in itself. The outcome of a sign-in leaves through the
 * static onAuthResult event.
 */
#include "services/social/SocialInstance.h"

#include <cmath>
#include <limits>

namespace {

GameServicesClient& Client() {
    return GameServices::Client();
}

/// Cut towards zero, and held within the range of a score.
std::int64_t WholeSeconds(float seconds) {
    // The largest std::int64_t, 2^63 - 1, has no exact double and rounds up to 2^63. The test
    // below must therefore be `>=`, since 2^63 itself no longer fits.
    constexpr double kLargest = static_cast<double>(std::numeric_limits<std::int64_t>::max());
    // NaN fails both range tests below and would reach the cast, whose result would be undefined.
    if (std::isnan(seconds)) return 0;
    // 12.9 becomes 12, and -12.9 becomes -12.
    const double whole = std::trunc(static_cast<double>(seconds));
    if (whole >= kLargest) return std::numeric_limits<std::int64_t>::max();
    if (whole <= -kLargest) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

}  // namespace

void SocialInstance::Init() {
    // Published before the sign-in starts, so that a listener to its outcome already finds the
    // instance.
    Instance = this;
    if (autoConnect) Connect();
}

bool SocialInstance::Initialize() {
    if (!autoConnect) return false;
    Connect();
    return true;
}

void SocialInstance::Connect() {
    // The callback captures nothing and uses only static members, so it does not depend on this
    // object when the answer comes.
    Client().SignIn([](bool success) {
        Log::Info("Sign-in of the local player - result:{}", success);
        if (onAuthResult.ListenerCount() > 0) onAuthResult.Raise(success);
    });
}

void SocialInstance::ReportScore(std::string_view board, std::int64_t score) {
    if (!IsSignedIn()) return;
    // The id is copied because the view may point at text that is gone by the time the client
    // answers.
    Client().ReportScore(board, score, [score, board = std::string{board}](bool success) {
        Log::Info("Report score {} of leaderboard {} - result:{}", score, board, success);
    });
}

void SocialInstance::ReportScore(std::string_view board, float timeInSeconds) {
    // Ends in the integer overload, which makes the sign-in check.
    ReportScore(board, WholeSeconds(timeInSeconds));
}

void SocialInstance::ReportProgress(std::string_view achievement, double progress) {
    if (!IsSignedIn()) return;
    Client().ReportProgress(
        achievement, progress, [progress, id = std::string{achievement}](bool success) {
            Log::Info("Report progress {} of achievement {} - result:{}", progress, id, success);
        });
}

void SocialInstance::IncrementAchievement(std::string_view achievement, int steps, int) {
    if (!IsSignedIn()) return;
    Client().IncrementAchievement(
        achievement, steps, [steps, id = std::string{achievement}](bool success) {
            Log::Info("Increment achievement {} on {} step(s) - result:{}", id, steps, success);
        });
}

void SocialInstance::UnlockAchievement(std::string_view achievement) {
    if (!IsSignedIn()) return;
    // An unlock is just progress of 100 percent.
    Client().ReportProgress(achievement, 100, [id = std::string{achievement}](bool success) {
        Log::Info("Unlock achievement {} - result: {}", id, success);
    });
}

void SocialInstance::ShowLeaderboard(std::string_view board) {
    OpenScreen(ServicesScreen::Leaderboard, board);
}

void SocialInstance::ShowLeaderboards() {
    OpenScreen(ServicesScreen::Leaderboards);
}

void SocialInstance::ShowAchievements() {
    OpenScreen(ServicesScreen::Achievements);
}

void SocialInstance::SignOut() {
    if (IsSignedIn()) Client().SignOut();
}

void SocialInstance::LoadScores(std::string_view board, ScoresLoaded callback) {
    if (IsSignedIn()) Client().LoadScores(board, std::move(callback));
}

bool SocialInstance::IsSignedIn() {
    return Client().IsSignedIn();
}

// Without a player the screen is asked for at once all the same: the client shows it when the
// sign-in that has just started lets him in.
void SocialInstance::OpenScreen(ServicesScreen screen, std::string_view board) {
    if (!IsSignedIn()) {
        // Without leave to sign in by itself, the request for the screen is dropped.
        if (!autoConnect) return;
        Connect();
    }
    Client().Show(screen, board);
}
