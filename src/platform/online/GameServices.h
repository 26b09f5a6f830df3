#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/System.h"

namespace platform {

/// One line of a leaderboard.
struct Score {
    std::string player;
    std::int64_t value = 0;
    int rank = 1;
};

/// The screens that a game-services client shows over the game.
enum class ServicesScreen { Achievements, Leaderboards, Leaderboard };

/// The store's game-services client: who is signed in, and what he has achieved and scored. Every
/// answer comes through a callback, on the game's thread, perhaps some frames later.
class GameServicesClient {
public:
    using Done = std::function<void(bool success)>;
    using Scores = std::function<void(std::vector<Score>)>;

    virtual ~GameServicesClient() = default;

    /// Once a frame, for the answers that come later.
    virtual void Poll() {}

    virtual void SignIn(Done done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;
    /// Between the request to sign in and its answer.
    virtual bool IsSigningIn() const = 0;
    virtual std::string PlayerName() const = 0;

    /// Each board keeps the best score. Nothing is taken from a player who is not signed in.
    virtual void ReportScore(std::string_view board, std::int64_t score, Done done) = 0;
    /// In percent: 100 unlocks the achievement. Progress never goes back.
    virtual void ReportProgress(std::string_view achievement, double progress, Done done) = 0;
    virtual void IncrementAchievement(std::string_view achievement, int steps, Done done) = 0;
    virtual void LoadScores(std::string_view board, Scores done) = 0;

    /// 0 for an achievement that has not been reported.
    virtual double Progress(std::string_view achievement) const = 0;
    /// The signed-in player's best, if he has one.
    virtual std::optional<std::int64_t> BestScore(std::string_view board) const = 0;

    /// Asks for a screen; `board` names the one board of `ServicesScreen::Leaderboard`.
    virtual void Show(ServicesScreen screen, std::string_view board = {}) = 0;
};

/// The game-services client of the running program, a LocalGameServices until another is set.
class GameServices : public System {
public:
    GameServices();

    static GameServicesClient& Client();
    static void SetClient(std::shared_ptr<GameServicesClient> client);

    /// Raised when the client opens one of its screens. Whoever draws the screens listens.
    static Event<ServicesScreen, std::string>& ScreenRequests();

private:
    std::shared_ptr<GameServicesClient> client;
    Event<ServicesScreen, std::string> screenRequests;
};

}  // namespace platform
