#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/RealProgram.h"
#include "app/XServer.h"
#include "platform/store/PrefsDatabase.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;
using platform::PrefsDatabase;

/// The real program in a real window, seen only through what it saves.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        display = x.Environment();
        ASSERT_FALSE(display.empty());
        game.emplace(
            fmt::format("{} {} --data-dir '{}' --size 854x480 --seed 1 --probe-url= 2>'{}'",
                        display, kRealProgram, folder.Path().string(), LogFile().string()));
    }

    std::filesystem::path LogFile() const { return folder.Path() / "log"; }

    int Stored(const std::string& key) const {
        const std::filesystem::path file = folder.Path() / "profile.sqlite";
        if (!std::filesystem::exists(file.string() + "-wal")) return 0;
        try {
            const platform::Prefs::Values values =
                PrefsDatabase{file, PrefsDatabase::Access::Shared}.ReadAll();
            return values.contains(key) ? std::get<int>(values.at(key)) : 0;
        } catch (const PrefsDatabase::Failure&) {
            return 0;  // The game is writing.
        }
    }

    /// Sends the events over and over, however slow the machine is, until the key is above 0.
    bool RepeatUntilStored(std::string_view events, const std::string& key) {
        constexpr int kMostTries = 400;
        for (int i = 0; i < kMostTries && game->IsRunning() && Stored(key) == 0; ++i) {
            EXPECT_EQ(std::system(fmt::format("{} xdotool {}", display, events).c_str()), 0);
        }
        return Stored(key) > 0;
    }

    TemporaryFolder folder;
    XServer x{folder.Path(), "854x480"};
    std::string display;
    std::optional<Process> game;
};

TEST_F(RealWindow, EnterAloneLeadsIntoTheCityWhereTheKeysWork) {
    ASSERT_TRUE(RepeatUntilStored("key Return sleep 0.5", "FirstPlay"));
    EXPECT_EQ(Stored("GDPR"), 1);
    // The intro, the welcome and then the daily gift, which pays.
    ASSERT_TRUE(RepeatUntilStored("key Return sleep 0.5", "money"));
    // Straight ahead lies the pistol, and the pause menu saves.
    ASSERT_TRUE(RepeatUntilStored("keydown w sleep 0.7 keyup w key Escape sleep 0.3", "Weap1"));

    EXPECT_EQ(game->End(), 0);
    std::ifstream log{LogFile()};
    for (std::string line; std::getline(log, line);)
        EXPECT_FALSE(line.starts_with("error:")) << line;
}

}  // namespace
