#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include "game/profile/SaveKeys.h"
#include "platform/host/Host.h"
#include "platform/store/PrefsDatabase.h"
#include "support/LogWatch.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace Corvane;
using namespace std::chrono_literals;
using platform::Host;

/// The saving game on one data folder, killed without warning at a moment of the test's choice.
class Saver {
public:
    explicit Saver(const std::filesystem::path& folder) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) throw std::runtime_error{"no pipe"};
        id = fork();
        if (id == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            execl(CORVANE_SAVER, CORVANE_SAVER, folder.c_str(), nullptr);
            _exit(127);
        }
        close(pipeEnds[1]);
        output = fdopen(pipeEnds[0], "r");
    }
    ~Saver() {
        if (id > 0) Kill();
        std::fclose(output);
    }

    /// The money of the last save that the game has seen stored, or -1 before the first.
    int NextSaved() {
        if (std::fscanf(output, "%d", &saved) != 1) return -1;
        return saved;
    }
    int LastSaved() const { return saved; }

    void Kill() {
        kill(id, SIGKILL);
        int ending = 0;
        waitpid(id, &ending, 0);
        id = 0;
        killedBySignal = WIFSIGNALED(ending) && WTERMSIG(ending) == SIGKILL;
    }
    bool WasKilled() const { return killedBySignal; }

private:
    pid_t id = 0;
    std::FILE* output = nullptr;
    int saved = -1;
    bool killedBySignal = false;
};

/// Each save adds 1 to the money and to the rounds of every weapon, and sets the armour from the
/// money. So a save is whole when every weapon is as far from the money as at the first save, and
/// the armour fits the money.
struct Save {
    int money = 0;
    int armor = 0;
    std::map<std::string, int> roundsLessMoney;

    /// What the game reads when it starts on the folder.
    static Save Read(const std::filesystem::path& folder) {
        Host::Options options;
        options.dataFolder = folder;
        const Host host{options};
        Save save{save::kMoney.Get(), save::Armor().Get()};
        const platform::Prefs::Values stored =
            platform::PrefsDatabase{folder / "profile.sqlite",
                                    platform::PrefsDatabase::Access::Shared}
                .ReadAll();
        for (const auto& [key, value] : stored) {
            if (!key.starts_with("Ammo")) continue;
            save.roundsLessMoney[key] = std::get<int>(value) - save.money;
        }
        return save;
    }
};

constexpr int kFolders = 8;
constexpr int kRoundsEach = 25;
constexpr int kArmorCycle = 101;

TEST(KilledWhileSaving, ItStartsAgainWithTheOldSaveOrTheNewOneWhole) {
#ifdef __SANITIZE_ADDRESS__
    // Hundreds of city loads: the release build proves it, and the sanitizers meet the same
    // store code in the shorter proofs.
    GTEST_SKIP() << "left to the release build";
#endif
    LogWatch log;
    std::array<TemporaryFolder, kFolders> folders;
    std::array<std::optional<Save>, kFolders> first;
    std::mt19937 random{std::random_device{}()};
    int killedInMidSave = 0;

    for (int round = 0; round < kRoundsEach; ++round) {
        std::array<int, kFolders> confirmed{};
        std::array<std::chrono::microseconds, kFolders> waits{};
        for (auto& wait : waits)
            wait = std::chrono::microseconds{std::uniform_int_distribution{0, 40'000}(random)};

        // Each game starts, is seen to save at least once, and is killed a random while later.
        std::vector<std::thread> killers;
        for (int i = 0; i < kFolders; ++i) {
            killers.emplace_back([&, i] {
                Saver saver{folders[i].Path()};
                if (saver.NextSaved() < 0) return;
                std::this_thread::sleep_for(waits[i]);
                saver.Kill();
                while (saver.NextSaved() >= 0) {
                }
                confirmed[i] = saver.WasKilled() ? saver.LastSaved() : -1;
            });
        }
        for (std::thread& killer : killers) killer.join();

        for (int i = 0; i < kFolders; ++i) {
            ASSERT_GE(confirmed[i], 0) << "the saving game ended by itself";
            const Save save = Save::Read(folders[i].Path());
            const std::string where = fmt::format("round {}, folder {}", round, i);
            EXPECT_TRUE(save.money == confirmed[i] || save.money == confirmed[i] + 1)
                << where << ": " << save.money << " stored, " << confirmed[i] << " confirmed";
            killedInMidSave += save.money == confirmed[i] + 1;
            if (save.money == 0) continue;
            EXPECT_EQ(save.armor, save.money % kArmorCycle) << where;
            if (!first[i]) first[i] = save;
            EXPECT_EQ(save.roundsLessMoney, first[i]->roundsLessMoney) << where;
        }
    }
    EXPECT_EQ(log.Take("damaged"), 0);
    EXPECT_EQ(log.Take("cannot be"), 0);
    // Some kills fall after a commit and before the game heard of it; they are the interesting
    // ones.
    RecordProperty("KilledBeforeTheConfirmation", killedInMidSave);
}

}  // namespace
