#pragma once

#include "services/social/SocialBehaviour.h"

/// Game services over the store's client. It lives on the advert service's object, which outlives
/// every scene, and is there only on the market that has game services.
class SocialInstance : public SocialBehaviour {
public:
    using AuthResultDelegate = void(bool);

    /// Empty until `Init`; callers skip their reports while it is.
    static inline Ref<SocialInstance> Instance;
    /// The outcome of each sign-in.
    static inline Event<bool> onAuthResult;

    /// Signs in at `Init`, and before a screen is opened.
    bool autoConnect = true;

    /// Publishes this instance, and signs in.
    void Init();
    /// Signs in, if it may.
    bool Initialize();

    void Connect() override;
    void ReportScore(std::string_view board, std::int64_t score) override;
    /// Whole seconds, cut towards zero.
    void ReportScore(std::string_view board, float timeInSeconds) override;
    void ReportProgress(std::string_view achievement, double progress) override;
    /// `max` is the client's business.
    void IncrementAchievement(std::string_view achievement, int steps, int max) override;
    void UnlockAchievement(std::string_view achievement) override;
    void ShowLeaderboard(std::string_view board) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override;
    void LoadScores(std::string_view board, ScoresLoaded callback) override;

private:
    /// Reports only reach a signed-in client; none is kept for later.
    static bool IsSignedIn();
    void OpenScreen(ServicesScreen screen, std::string_view board = {});
};
