/*
 * Sets the interface that SocialInstance implements over the client and SocialHelper implements by
 * forwarding, so that callers can hold either.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "game/Prelude.h"
#include "platform/online/GameServices.h"

/// What the game asks of game services: a sign-in, scores, achievements and their screens.
class SocialBehaviour : public Component {
public:
    using ScoresLoaded = std::function<void(std::vector<Score>)>;

    virtual void Connect() = 0;
    virtual void ReportScore(std::string_view board, std::int64_t score) = 0;
    // A plain int or double fits both overloads equally badly and does not compile: pass a
    // std::int64_t or a float.
    virtual void ReportScore(std::string_view board, float timeInSeconds) = 0;
    /// In percent: 100 unlocks.
    virtual void ReportProgress(std::string_view achievement, double progress) = 0;
    // SocialInstance ignores `max` and passes on only the steps.
    virtual void IncrementAchievement(std::string_view achievement, int steps, int max) = 0;
    virtual void UnlockAchievement(std::string_view achievement) = 0;
    virtual void ShowLeaderboard(std::string_view board) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    // The callback may never run: without a signed-in player SocialInstance drops it.
    virtual void LoadScores(std::string_view board, ScoresLoaded callback) = 0;
};
