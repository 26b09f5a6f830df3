/*
 * Signs the one player in after a short wait, then keeps achievements and best scores in maps that
 * mirror a text file. `Poll` finishes the sign-in, which loads the file, answers everyone waiting
 * and opens the screens asked for meanwhile. Every accepted report rewrites the file before it
 * answers, and is undone in memory if the writing fails.
 */
#include "platform/online/LocalGameServices.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Clock.h"

namespace platform {
namespace {

constexpr const char* kFileName = "game-services.txt";
constexpr double kUnlocked = 100;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

void Answer(const GameServicesClient::Done& done, bool success) {
    if (done) done(success);
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder, std::string playerName)
    : folder(std::move(folder)), playerName(std::move(playerName)) {}

void LocalGameServices::Poll() {
    if (signInDue && Clock::RealNow() >= *signInDue) FinishSignIn();
}

void LocalGameServices::SignIn(Done done) {
    waiting.push_back(std::move(done));
    // Requests made during the wait share its end: asked at 10 and at 10.3, both are answered by
    // the first poll from 10.5 on.
    if (!signInDue) signInDue = Clock::RealNow() + kSignInSeconds;
}

void LocalGameServices::SignOut() {
    signedIn = false;
    signInDue.reset();
    screensDue.clear();
    // The list is emptied before anyone is called, so a callback that signs in again starts a
    // fresh wait instead of changing the list being walked.
    for (const Done& done : std::exchange(waiting, {})) Answer(done, false);
}

void LocalGameServices::FinishSignIn() {
    signInDue.reset();
    std::error_code failure;
    // `create_directories` returns false for a folder that already exists, so the error code
    // decides, not the result.
    signedIn = !folder.empty() && (std::filesystem::create_directories(folder, failure), !failure);
    // Loaded before the answers, so that a callback can already read scores and progress.
    if (signedIn) Load();
    for (const Done& done : std::exchange(waiting, {})) Answer(done, signedIn);
    for (const auto& [screen, board] : std::exchange(screensDue, {})) {
        // Checked for each screen, since a listener may sign the player out; after a failed
        // sign-in the screens are dropped.
        if (signedIn) GameServices::ScreenRequests().Raise(screen, board);
    }
}

// The file separates its fields by spaces, so a name with a space or line break could not be read
// back. A name of 64 characters passes, one of 65 does not.
bool LocalGameServices::Accepts(std::string_view name) const {
    return signedIn && !name.empty() && name.size() <= kLongestName &&
           std::ranges::all_of(name, IsNameCharacter);
}

void LocalGameServices::ReportScore(std::string_view board, std::int64_t score, Done done) {
    if (!Accepts(board)) return Answer(done, false);
    // The copy lets a failed write be undone, so memory never claims a score that the file lacks.
    const auto kept = best;
    auto [place, isNew] = best.try_emplace(std::string{board}, score);
    // With 300 kept, a report of 200 leaves 300 and still succeeds if the file is written.
    if (!isNew) place->second = std::max(place->second, score);
    const bool stored = Store();
    if (!stored) best = kept;
    Answer(done, stored);
}

void LocalGameServices::ReportProgress(std::string_view achievement, double progress, Done done) {
    // NaN has no place in the ordering that the clamp and the maximum rely on, so it is refused
    // first.
    if (!Accepts(achievement) || std::isnan(progress)) return Answer(done, false);
    const auto kept = achievements;
    Achievement& record = achievements[std::string{achievement}];
    // From 40, a report of 25 stays at 40 and one of 130 becomes 100.
    record.progress = std::max(record.progress, std::clamp(progress, 0.0, kUnlocked));
    const bool stored = Store();
    if (!stored) achievements = kept;
    Answer(done, stored);
}

void LocalGameServices::IncrementAchievement(std::string_view achievement, int steps, Done done) {
    if (!Accepts(achievement) || steps <= 0) return Answer(done, false);
    const auto kept = achievements;
    // A new name starts from zero steps. Steps are counted apart from the percentage, which stays
    // as it was.
    achievements[std::string{achievement}].steps += steps;
    const bool stored = Store();
    if (!stored) achievements = kept;
    Answer(done, stored);
}

void LocalGameServices::LoadScores(std::string_view board, Scores done) {
    std::vector<Score> scores;
    // The only player is always first; without a score, or signed out, the list is empty.
    if (const auto score = BestScore(board)) scores.push_back({playerName, *score, 1});
    if (done) done(std::move(scores));
}

double LocalGameServices::Progress(std::string_view achievement) const {
    const auto found = achievements.find(achievement);
    return signedIn && found != achievements.end() ? found->second.progress : 0;
}

std::optional<std::int64_t> LocalGameServices::BestScore(std::string_view board) const {
    const auto found = best.find(board);
    if (!signedIn || found == best.end()) return std::nullopt;
    return found->second;
}

// Raised at once for a signed-in player and held back during the sign-in; otherwise the request is
// dropped.
void LocalGameServices::Show(ServicesScreen screen, std::string_view board) {
    if (signedIn) {
        GameServices::ScreenRequests().Raise(screen, std::string{board});
    } else if (signInDue) {
        screensDue.emplace_back(screen, board);
    }
}

// A line that cannot be read is left out, so a damaged file costs only what it lost.
void LocalGameServices::Load() {
    // The file replaces what memory held from an earlier sign-in and is not merged with it.
    achievements.clear();
    best.clear();
    std::ifstream file{folder / kFileName};
    for (std::string line; std::getline(file, line);) {
        std::istringstream words{line};
        std::string kind, name;
        words >> kind >> name;
        if (name.empty() || name.size() > kLongestName ||
            !std::ranges::all_of(name, IsNameCharacter)) {
            continue;
        }
        if (kind == "achievement") {
            Achievement record;
            // "achievement first 40 3" gives 40 percent and 3 steps; without the last number the
            // line is skipped.
            if (words >> record.progress >> record.steps && !std::isnan(record.progress)) {
                record.progress = std::clamp(record.progress, 0.0, kUnlocked);
                achievements[name] = record;
            }
        } else if (std::int64_t value = 0; kind == "score" && words >> value) {
            best[name] = value;
        }
    }
}

bool LocalGameServices::Store() const {
    const std::filesystem::path file = folder / kFileName;
    std::filesystem::path draft = file;
    draft += ".new";
    {
        // The inner block closes the draft before it is renamed.
        std::ofstream out{draft, std::ios::trunc};
        // Seventeen significant digits bring a double back unchanged.
        out.precision(17);
        for (const auto& [name, record] : achievements)
            out << "achievement " << name << ' ' << record.progress << ' ' << record.steps << '\n';
        for (const auto& [name, value] : best) out << "score " << name << ' ' << value << '\n';
        // A failed write shows here at the latest, while the old file is still untouched.
        if (!out.flush()) return false;
    }
    std::error_code failure;
    std::filesystem::rename(draft, file, failure);
    return !failure;
}

}  // namespace platform
