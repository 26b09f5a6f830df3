#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/store/PrefsDatabase.h"

namespace platform {

/// Keeps the preferences in `profile.sqlite` in the data folder, whatever state that is in: trouble
/// with the disk is a warning, never the end of the game and never the loss of an older save.
class ProfileFile {
public:
    /// Claims the folder. Throws StartupError if another copy of the game has it.
    explicit ProfileFile(std::filesystem::path folder);
    /// Has one last try at anything unsaved.
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    /// Nothing for a file that cannot be read; that is kept under another name.
    Prefs::Values Read();
    /// Writes the changes as one transaction. If that fails they are kept, and tried again with
    /// whatever follows a few seconds after `now`.
    void Commit(Prefs::Values changes, Nanoseconds now);

private:
    bool ClaimFolder();
    void SetUnreadableFileAside();
    bool TryToWrite();

    std::filesystem::path folder;
    std::filesystem::path file;
    int folderLock = -1;
    std::optional<PrefsDatabase> database;
    Prefs::Values unsaved;
    /// Why the file could not be read, until it is out of the way.
    std::optional<std::string> unreadable;
    /// Set while writing fails.
    std::optional<Nanoseconds> nextTry;
};

}  // namespace platform
