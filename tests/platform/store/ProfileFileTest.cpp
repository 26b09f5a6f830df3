/*
 * Checks that saved preferences survive closing, damage, a full disk, a read-only folder and a
 * killed process. Values go from Prefs or a literal map through ProfileFile::Commit() to a file in
 * a temporary folder, and are read back through a newly opened ProfileFile or database. The last
 * two tests do their risky part in a child process, so that a change of user or a kill leaves the
 * test program itself running.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/core/StartupError.h"
#include "platform/store/ProfileFile.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Contents(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream{file, std::ios::binary}.rdbuf();
    return text.str();
}

// All 300 keys carry the same number, so one value tells which save was read, and a mixture of two
// saves differs from every Generation().
Prefs::Values Generation(int number) {
    Prefs::Values values;
    for (int key = 0; key < 300; ++key)
        values[fmt::format("a rather long key number {}", key)] = number;
    return values;
}

class ProfileFileTest : public WorldTest {
protected:
    // Both helpers open the file anew and close it again, so values come from disk and the folder
    // is free for the next ProfileFile.
    Prefs::Values Stored() { return ProfileFile{folder}.Read(); }
    void Store(Prefs::Values values) { ProfileFile{folder}.Commit(std::move(values), 0s); }

    TemporaryFolder temporary;
    // A space, % and ? are legal in a folder name but special in a URI, so the path works only if
    // it is passed on literally or escaped.
    fs::path folder = temporary.Path() / "my 100%? data";
    fs::path file = folder / "profile.sqlite";
};

TEST_F(ProfileFileTest, ValuesComeBackWithTheirTypesAndOtherTypesReadAsTheDefault) {
    Prefs::SetInt("money", -7);
    Prefs::SetFloat("stamina", 1);
    Prefs::SetFloat("endless", INFINITY);
    Prefs::SetText("it's; --", "12");
    Prefs::SetInt("gone", 1);
    Store(Prefs::TakeChanges());
    Prefs::Delete("gone");
    Prefs::SetInt("money", -7);
    const Prefs::Values changes = Prefs::TakeChanges();
    // money was set to the value it already had, so the deletion is the one change.
    EXPECT_EQ(changes.size(), 1u);
    Store(changes);

    Prefs::Load(Stored());
    EXPECT_EQ(Prefs::GetInt("money"), -7);
    EXPECT_EQ(Prefs::GetFloat("stamina"), 1);
    EXPECT_EQ(Prefs::GetText("it's; --"), "12");
    EXPECT_EQ(Prefs::GetInt("gone", 5), 5);
    // The whole-number float 1 stays a float and the text "12" stays a text; neither is converted
    // to an int.
    EXPECT_EQ(Prefs::GetInt("stamina", 5), 5);
    EXPECT_EQ(Prefs::GetInt("it's; --", 5), 5);
    EXPECT_EQ(Prefs::GetFloat("money", 5), 5);
    EXPECT_EQ(Prefs::GetFloat("endless", 5), 5);
}

TEST_F(ProfileFileTest, ADamagedFileIsKeptUntouchedAndTheGameStartsFresh) {
    const std::vector<std::function<void()>> damages{
        [&] { std::ofstream{file} << "This is no database, though it is long enough to be one."; },
        [&] { fs::resize_file(file, fs::file_size(file) / 2); },
        [&] {
            // Opening with in and out keeps the rest of the file, whereas out alone would truncate
            // it.
            std::fstream{file, std::ios::in | std::ios::out}.seekp(4096)
                << std::string(6000, '\xFF');
        }};
    int number = 0;
    for (const auto& damage : damages) {
        Store(Generation(1));
        damage();
        const std::string damaged = Contents(file);
        EXPECT_TRUE(Stored().empty());
        Store({{"money", 3}});
        EXPECT_EQ(Stored(), (Prefs::Values{{"money", 3}}));
        EXPECT_EQ(Contents(folder / fmt::format("profile.damaged-{}.sqlite", ++number)), damaged);
        // The folder is opened three times after the damage, but the damage is reported once.
        EXPECT_EQ(log.Take("starts fresh"), 1);
    }
}

TEST_F(ProfileFileTest, ASecondCopyIsTurnedAway) {
    const ProfileFile first{folder};
    EXPECT_THROW(ProfileFile{folder}, StartupError);
}

TEST_F(ProfileFileTest, AFullDiskIsReportedOnceLosesNothingAndIsTriedAgain) {
    Store({{"money", 1}, {"health", 80}});
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};
    // By default this signal ends the process; ignored, it lets a write beyond the limit fail with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &full);
    ProfileFile profile{folder};
    const Prefs::Values read = profile.Read();
    profile.Commit({{"money", 2}, {"armor", 5}}, 0s);
    profile.Commit({{"money", 3}}, 5s);
    // The limit is lifted before the checks, because it would also stop test output that goes to a
    // file.
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(read, (Prefs::Values{{"money", 1}, {"health", 80}}));
    EXPECT_EQ(log.Take("cannot be saved"), 1);

    // This commit brings no changes of its own, so what it writes was kept from the failed ones:
    // armor 5, and money 3 rather than the older 2.
    profile.Commit({}, 10s);
    EXPECT_EQ(PrefsDatabase(file, PrefsDatabase::Access::Shared).ReadAll(),
              (Prefs::Values{{"money", 3}, {"health", 80}, {"armor", 5}}));
}

TEST_F(ProfileFileTest, AReadOnlyFolderIsStillRead) {
    Store({{"money", 1}});
    fs::permissions(temporary.Path(), fs::perms{0755});
    fs::permissions(file, fs::perms{0444});
    fs::permissions(folder, fs::perms{0555});
    const auto play = [&] {
        constexpr uid_t kNobody = 65534;
        // Root ignores permission bits, so the child process gives up root first; if it cannot,
        // the test fails.
        if (geteuid() == 0 && setuid(kNobody) != 0) return false;
        ProfileFile profile{folder};
        const bool wasRead = profile.Read() == Prefs::Values{{"money", 1}};
        profile.Commit({{"money", 2}}, 0s);
        return wasRead && log.Take("cannot be saved") == 1;
    };
    EXPECT_EXIT(_exit(play() ? 0 : 1), testing::ExitedWithCode(0), "");
    fs::permissions(folder, fs::perms::owner_all);
}

TEST_F(ProfileFileTest, KilledInMidWriteItHoldsOneWholeSave) {
    Store(Generation(0));
    for (int round = 0; round < 25; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            ProfileFile profile{folder};
            // Numbers start higher in each round, so a leftover from an earlier round would be
            // smaller than the confirmed number.
            for (int number = round * 10'000 + 1;; ++number) {
                profile.Commit(Generation(number), 0s);
                if (write(saved[1], &number, sizeof number) < 0) _exit(1);
            }
        }
        close(saved[1]);
        int confirmed = 0;
        // This blocks until the first save is confirmed. The parent has closed its own write end,
        // so if the writer dies early the read returns 0 instead of hanging.
        EXPECT_EQ(read(saved[0], &confirmed, sizeof confirmed), 4);
        // Delays from 0 to 24 * 170 = 4080 microseconds let the kill strike at different moments
        // of a write.
        usleep(round * 170);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(saved[0]);

        const Prefs::Values stored = Stored();
        ASSERT_FALSE(stored.empty());
        const int number = std::get<int>(stored.begin()->second);
        EXPECT_GE(number, confirmed);
        EXPECT_TRUE(stored == Generation(number));
    }
}

}  // namespace
}  // namespace platform
