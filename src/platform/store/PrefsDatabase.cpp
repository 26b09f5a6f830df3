/*
 * Keeps preferences in one table of an SQLite file. The constructor opens the file, ReadAll checks
 * it and returns its rows, and Write saves a set of changes in one transaction. The table is made
 * on the first write. Check turns an SQLite error into a Failure that also says whether the file
 * counts as damaged.
 */
#include "platform/store/PrefsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace platform {
namespace {

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // The statements are sound, so a plain error means that the table is not ours.
    const bool isDamage =
        result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw PrefsDatabase::Failure{sqlite3_errmsg(connection), isDamage};
}

// Builds a URI, in which characters such as `?`, `#` and `%` have a meaning of their own, so every
// byte but letters and digits is escaped. The path `/a?b` becomes `file:%2Fa%3Fb`.
std::string AddressOf(const std::filesystem::path& file, PrefsDatabase::Access access) {
    std::string address = "file:";
    // Unsigned, because std::isalnum is undefined for the negative values that a plain char may
    // hold.
    for (const unsigned char letter : file.string()) {
        address += std::isalnum(letter) ? std::string(1, static_cast<char>(letter))
                                        : fmt::format("%{:02X}", letter);
    }
    // The parameter tells SQLite that the file cannot change, so it takes no locks on it.
    return access == PrefsDatabase::Access::AsItLies ? address + "?immutable=1" : address;
}

}  // namespace

class PrefsDatabase::Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        // If this throws, the destructor does not run, but a failed prepare leaves no statement to
        // finalize.
        Check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }

    bool NextRow() {
        const int result = sqlite3_step(statement);
        Check(connection, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for after the text, since fetching the text may convert the value.
        // Using it keeps zero bytes inside the text.
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

    Prefs::Value Value(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                // SQLite integers have up to 64 bits. One that does not fit an int, such as
                // 3000000000, reads as no value instead of being cut short.
                if (!std::in_range<int>(sqlite3_column_int64(statement, column))) return {};
                return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

    /// Runs the statement once, with these as its parameters.
    void Run(const std::string& key, const Prefs::Value& value) {
        BindText(1, key);
        if (const auto* whole = std::get_if<int>(&value)) sqlite3_bind_int(statement, 2, *whole);
        // SQLite stores NaN as NULL, which Value later reads as no value.
        if (const auto* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 2, *real);
        // A deleted key matches none of the three types, so only the key is bound, which is all
        // that the DELETE takes.
        if (const auto* text = std::get_if<std::string>(&value)) BindText(2, *text);
        NextRow();
        // Needed before the parameters can be bound again for the next key.
        sqlite3_reset(statement);
    }

private:
    void BindText(int parameter, const std::string& text) {
        // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive and unchanged
        // until the statement has run.
        sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }

    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file, Access access)
    : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(AddressOf(file, access).c_str(), &opened,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    // Taken over before the check, because SQLite usually hands out a connection even when opening
    // fails, and it must be closed.
    connection.reset(opened);
    Check(opened, result);
    // Closing would fold the log into the file, even into one that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
}

Prefs::Values PrefsDatabase::ReadAll() {
    Statement check{connection.get(), "PRAGMA integrity_check(1)"};
    // The check stops at the first problem, and a sound database gives a single row with `ok`.
    if (!check.NextRow() || check.Text(0) != "ok")
        throw Failure{"its pages do not fit together", true};

    Prefs::Values values;
    // A new file has no tables yet. Selecting from `prefs` would then be a plain error, which
    // Check reports as damage.
    if (!Statement{connection.get(), "SELECT 1 FROM sqlite_schema"}.NextRow()) return values;
    for (Statement rows{connection.get(), "SELECT key, value FROM prefs"}; rows.NextRow();) {
        // Index 0 is the empty value, so rows of an unusable type or range are left out.
        if (Prefs::Value value = rows.Value(1); value.index() != 0)
            values[rows.Text(0)] = std::move(value);
    }
    return values;
}

void PrefsDatabase::Write(const Prefs::Values& changes) {
    // Must come before BEGIN, since the journal mode cannot change to WAL inside a transaction.
    // Leaving it until now means that reading alone creates no table.
    if (!writable) PrepareForWriting();
    // Takes the write lock at once, so a competing writer shows up here and not halfway through
    // the changes.
    Execute("BEGIN IMMEDIATE");
    Statement put{connection.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"};
    Statement remove{connection.get(), "DELETE FROM prefs WHERE key = ?"};
    for (const auto& [key, value] : changes) {
        (std::holds_alternative<std::monostate>(value) ? remove : put).Run(key, value);
    }
    Execute("COMMIT");
}

void PrefsDatabase::Execute(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void PrefsDatabase::PrepareForWriting() {
    // With a write-ahead log, NORMAL keeps every commit whole without waiting for the disk.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    // Undoes the constructor's setting: once the file has accepted the table, closing may fold the
    // log into it again.
    sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    writable = true;
}

}  // namespace platform
