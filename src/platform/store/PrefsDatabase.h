#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/store/Prefs.h"

struct sqlite3;

namespace platform {

/// One connection to the SQLite file that holds the table `prefs(key, value)`.
class PrefsDatabase {
public:
    /// The two later ways get at a file that SQLite cannot put its side files next to.
    enum class Access { Shared, Exclusive, AsItLies };

    /// What every operation throws.
    struct Failure : std::runtime_error {
        Failure(const char* reason, bool isDamage)
            : std::runtime_error(reason), isDamage(isDamage) {}

        bool isDamage;  ///< The file is at fault, rather than the disk or the folder.
    };

    PrefsDatabase(const std::filesystem::path& file, Access access);

    /// Checks the whole file and changes nothing. Values of no known type are left out.
    Prefs::Values ReadAll();
    /// All or nothing. After a failure the connection is of no further use.
    void Write(const Prefs::Values& changes);

private:
    class Statement;

    void Execute(const char* sql);
    void PrepareForWriting();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    bool writable = false;
};

}  // namespace platform
