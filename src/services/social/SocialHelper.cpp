/*
 * Forwards each call, with its arguments unchanged, to whichever SocialInstance is published at
 * that moment. The rules about sign-in, rounding and logging are left to that instance.
 */
#include "services/social/SocialHelper.h"

#include "services/social/SocialInstance.h"

namespace {

// Looks the instance up on every call, so a helper made before `SocialInstance::Init` starts to
// work once that has run. `call` runs before this returns, or not at all, which is why the lambdas
// below may capture their arguments by reference.
template <class Call>
void Forward(Call call) {
    if (const Ref<SocialInstance> instance = SocialInstance::Instance) call(*instance);
}

}  // namespace

void SocialHelper::Connect() {
    Forward([](SocialInstance& to) { to.Connect(); });
}

void SocialHelper::ReportScore(std::string_view board, std::int64_t score) {
    Forward([&](SocialInstance& to) { to.ReportScore(board, score); });
}

void SocialHelper::ReportScore(std::string_view board, float timeInSeconds) {
    // Stays a float here, so that the overload that cuts to whole seconds is the one chosen.
    Forward([&](SocialInstance& to) { to.ReportScore(board, timeInSeconds); });
}

void SocialHelper::ReportProgress(std::string_view achievement, double progress) {
    Forward([&](SocialInstance& to) { to.ReportProgress(achievement, progress); });
}

void SocialHelper::IncrementAchievement(std::string_view achievement, int steps, int max) {
    Forward([&](SocialInstance& to) { to.IncrementAchievement(achievement, steps, max); });
}

void SocialHelper::UnlockAchievement(std::string_view achievement) {
    Forward([&](SocialInstance& to) { to.UnlockAchievement(achievement); });
}

void SocialHelper::ShowLeaderboard(std::string_view board) {
    Forward([&](SocialInstance& to) { to.ShowLeaderboard(board); });
}

void SocialHelper::ShowLeaderboards() {
    Forward([](SocialInstance& to) { to.ShowLeaderboards(); });
}

void SocialHelper::ShowAchievements() {
    Forward([](SocialInstance& to) { to.ShowAchievements(); });
}

void SocialHelper::SignOut() {
    Forward([](SocialInstance& to) { to.SignOut(); });
}

void SocialHelper::LoadScores(std::string_view board, ScoresLoaded callback) {
    // Moving out of the captured callback is fine because Forward makes the call once at most.
    // Without an instance the callback is dropped unused.
    Forward([&](SocialInstance& to) { to.LoadScores(board, std::move(callback)); });
}
