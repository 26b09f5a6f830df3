#pragma once

#include <filesystem>
#include <map>

#include "platform/online/GameServices.h"

namespace platform {

/// Game services kept on this machine: one local player, whose achievements and best scores live
/// in `game-services.txt` of the data folder. Without a folder nobody can sign in.
class LocalGameServices final : public GameServicesClient {
public:
    /// As long as a store's client takes to greet the player.
    static constexpr float kSignInSeconds = 0.5f;
    /// Longer names are refused, as are names with anything but letters, digits and `_.-`.
    static constexpr std::size_t kLongestName = 64;

    explicit LocalGameServices(std::filesystem::path folder, std::string playerName = "You");

    void Poll() override;

    void SignIn(Done done) override;
    void SignOut() override;
    bool IsSignedIn() const override { return signedIn; }
    bool IsSigningIn() const override { return signInDue.has_value(); }
    std::string PlayerName() const override { return playerName; }

    void ReportScore(std::string_view board, std::int64_t score, Done done) override;
    void ReportProgress(std::string_view achievement, double progress, Done done) override;
    void IncrementAchievement(std::string_view achievement, int steps, Done done) override;
    void LoadScores(std::string_view board, Scores done) override;

    double Progress(std::string_view achievement) const override;
    std::optional<std::int64_t> BestScore(std::string_view board) const override;

    void Show(ServicesScreen screen, std::string_view board) override;

private:
    struct Achievement {
        double progress = 0;
        std::int64_t steps = 0;
    };

    bool Accepts(std::string_view name) const;
    void Load();
    /// Whole or not at all: the file is replaced only by a complete copy.
    bool Store() const;
    void FinishSignIn();

    std::filesystem::path folder;
    std::string playerName;
    bool signedIn = false;
    /// Real time at which the sign-in answers.
    std::optional<float> signInDue;
    std::vector<Done> waiting;
    /// Screens asked for while signing in, shown once the player is in.
    std::vector<std::pair<ServicesScreen, std::string>> screensDue;
    std::map<std::string, Achievement, std::less<>> achievements;
    std::map<std::string, std::int64_t, std::less<>> best;
};

}  // namespace platform
