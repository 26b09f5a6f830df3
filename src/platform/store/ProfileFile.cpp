/*
 * Saves progress to one SQLite file in a folder that is locked, through its own descriptor,
 * against other running copies. Reading uses short-lived connections; writing keeps one open until
 * a failure. Changes gather in `unsaved` and leave it only after a successful write. `unreadable`
 * ties the two paths together: while it is set, the file must be moved aside before a write may
 * open it.
 */
#include "platform/store/ProfileFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/StartupError.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Access = PrefsDatabase::Access;

constexpr std::chrono::seconds kRetryInterval{2};

fs::path UnusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path name = file.parent_path() / fmt::format("profile.damaged-{}.sqlite", number);
        if (!fs::exists(name)) return name;
    }
}

}  // namespace

ProfileFile::ProfileFile(fs::path dataFolder)
    : folder(std::move(dataFolder)), file(folder / "profile.sqlite") {
    if (!ClaimFolder()) {
        throw StartupError{
            fmt::format("The game is already running with the data folder {}.", folder.string())};
    }
}

ProfileFile::~ProfileFile() {
    if (!unsaved.empty() && !TryToWrite()) Log::Warning("The latest progress has not been saved.");
    // The connection closes while the folder is still locked, so no other copy can open the file
    // alongside it.
    database.reset();
    if (folderLock >= 0) close(folderLock);
}

Prefs::Values ProfileFile::Read() {
    std::error_code error;
    if (!fs::exists(file, error) && !error) return {};
    // The next way is tried only while the file itself is not at fault.
    for (const Access access : {Access::Shared, Access::Exclusive, Access::AsItLies}) {
        try {
            Prefs::Values values = PrefsDatabase{file, access}.ReadAll();
            unreadable.reset();
            return values;
        } catch (const PrefsDatabase::Failure& failure) {
            unreadable = failure.what();
            if (failure.isDamage) break;
        }
    }
    try {
        SetUnreadableFileAside();
    } catch (const fs::filesystem_error&) {
        Log::Warning("{} cannot be read ({}); the game starts fresh.", file.string(), *unreadable);
    }
    return {};
}

void ProfileFile::Commit(Prefs::Values changes, Nanoseconds now) {
    // `merge` takes over only the keys that `changes` lacks, so a newer value wins over one left
    // from a failed write.
    changes.merge(unsaved);
    unsaved = std::move(changes);
    // After a failure at 10 s, commits before 12 s only gather changes.
    if (unsaved.empty() || (nextTry && now < *nextTry)) return;
    if (!TryToWrite()) {
        nextTry = now + kRetryInterval;
    } else if (std::exchange(nextTry, std::nullopt)) {
        Log::Info("Saving works again.");
    }
}

/// False only if someone else has it. A folder that cannot be made yet is claimed at a later try.
bool ProfileFile::ClaimFolder() {
    if (folderLock >= 0) return true;
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock < 0 || flock(folderLock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;
    close(std::exchange(folderLock, -1));
    return false;
}

void ProfileFile::SetUnreadableFileAside() {
    const fs::path kept = UnusedNameBeside(file);
    // SQLite could apply a leftover -wal or -journal to the new file, so they move too. The main
    // file goes last: if a rename fails, it still bears its name and the next try picks the same
    // number.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        const fs::path part = file.string() + suffix;
        if (fs::exists(part)) fs::rename(part, kept.string() + suffix);
    }
    Log::Warning("{} is damaged ({}). It is kept as {}, and the game starts fresh.", file.string(),
                 *unreadable, kept.filename().string());
    unreadable.reset();
}

bool ProfileFile::TryToWrite() {
    try {
        if (!ClaimFolder()) throw std::runtime_error{"another copy of the game has the folder"};
        if (unreadable) SetUnreadableFileAside();
        if (!database) database.emplace(file, Access::Shared);
        database->Write(unsaved);
        unsaved.clear();
        return true;
    } catch (const std::runtime_error& failure) {
        database.reset();
        // `nextTry` is still empty at the first failure, so a run of failures warns once.
        if (!nextTry) {
            Log::Warning(
                "Progress cannot be saved to {} ({}). The game goes on and will keep trying.",
                file.string(), failure.what());
        }
        return false;
    }
}

}  // namespace platform
