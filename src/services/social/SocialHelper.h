#pragma once

#include "services/social/SocialBehaviour.h"

/// For buttons: passes each call on to the live SocialInstance, and does nothing without one.
class SocialHelper : public SocialBehaviour {
public:
    void Connect() override;
    void ReportScore(std::string_view board, std::int64_t score) override;
    void ReportScore(std::string_view board, float timeInSeconds) override;
    void ReportProgress(std::string_view achievement, double progress) override;
    void IncrementAchievement(std::string_view achievement, int steps, int max) override;
    void UnlockAchievement(std::string_view achievement) override;
    void ShowLeaderboard(std::string_view board) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    // Without a live instance `callback` is never called, so nothing should wait on it.
    void LoadScores(std::string_view board, ScoresLoaded callback) override;
};
