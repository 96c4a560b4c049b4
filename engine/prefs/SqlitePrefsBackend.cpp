/*
 * Opens a SQLite file as a key/value store, replaces it when it proves damaged, and then serves
 * whole-table reads and transactional writes. On corruption the constructor runs a fixed order:
 * close, salvage from the old path, rename the old file, open a fresh one, copy the salvaged rows
 * in. A null _db is the shared sign that there is no store: LoadAll then returns an empty map and
 * Commit returns false. Both prepared statements belong to the connection and are made and
 * released with it. LoadAll can itself write, through Commit, when it meets blobs.
 */
#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/StoreSalvage.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace engine
{

namespace fs = std::filesystem;

namespace
{
bool IsCorruption(int code)
{
    // The low byte of an extended result code is its primary code: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xFF gives 11, SQLITE_CORRUPT.
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Files SQLite keeps beside the store; they move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

} // namespace

// Ends with either a checked connection and both statements ready, or _db null; failures are
// reported through Warn.
SqlitePrefsBackend::SqlitePrefsBackend(std::string path) : _path(std::move(path))
{
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Corrupt)
    {
        // TryOpen overwrites _db without closing it, so the failed connection has to go before the
        // second attempt; closing also lets go of the file before it is renamed.
        Close();
        // The second TryOpen may overwrite error, while the warning below needs the first cause.
        const std::string reason = error;
        // Read while the store still stands where it was; the file itself is moved aside untouched.
        const StoreSalvage salvage = StoreSalvage::Read(_path);
        // MoveAside has already warned, and Close left _db null, so the object stays without a
        // store.
        if (!MoveAside())
            return;
        // The path is free now, so this open creates an empty database.
        result = TryOpen(error);
        std::string kept;
        if (result == OpenResult::Ok)
        {
            // _upsert is prepared only when TryOpen returns Ok, hence the copy inside this branch.
            std::string copyError;
            kept = "; " + salvage.DescribeKept(salvage.CopyInto(_db, _upsert, copyError));
            if (!copyError.empty())
                kept += " (copying into the new store failed: " + copyError + ")";
        }
        Warn("Preferences store '" + _path + "' is corrupt or not a database (" + reason + "); moved it to '" +
             _movedAside + "' and started a new one" + kept);
        if (!salvage.BadKeys().empty())
        {
            // With 12 bad keys the warning names ten and ends in "and 2 more".
            constexpr std::size_t Named = 10;
            std::string keys;
            for (std::size_t i = 0; i < salvage.BadKeys().size() && i < Named; ++i)
                keys += (i == 0 ? "'" : ", '") + salvage.BadKeys()[i] + "'";
            if (salvage.BadKeys().size() > Named)
                keys += " and " + std::to_string(salvage.BadKeys().size() - Named) + " more";
            Warn("Preferences store '" + _path + "': left out " + std::to_string(salvage.BadKeys().size()) +
                 " of the entries that still read, whose keys are not UTF-8 text: " + keys);
        }
    }
    // Also reached when the replacement store fails to open; error then describes that second
    // attempt.
    if (result != OpenResult::Ok)
    {
        Close();
        Warn("Preferences store '" + _path + "' can't be opened (" + error + "); preferences will not be kept");
    }
}

SqlitePrefsBackend::~SqlitePrefsBackend()
{
    Close();
}

void SqlitePrefsBackend::Warn(const std::string& what) const
{
    Log::Warning(what);
}

// Rows a statement returns are dropped; the error text stays on _db, where Commit's failure path
// reads it.
bool SqlitePrefsBackend::Execute(const char* sql)
{
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// On any result but Ok the connection and a prepared statement may be left behind, so the caller
// must call Close.
SqlitePrefsBackend::OpenResult SqlitePrefsBackend::TryOpen(std::string& error)
{
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code)
    {
        // SQLite usually hands back a handle even when opening fails, and it carries the detailed
        // message; without one, only the code's general text is available.
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_extended_result_codes(_db, 1);
    // Another process holding the store for a moment is not a reason to give up.
    sqlite3_busy_timeout(_db, 2000);

    // SQLite opens files lazily, so a file that is no database is typically noticed at the first
    // of these statements, not at the open above.
    const char* setup[] = {
        "PRAGMA journal_mode=WAL",
        "PRAGMA synchronous=FULL",
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
    };
    for (const char* sql : setup)
        if ((rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr)) != SQLITE_OK)
            return fail(rc);

    // A store that opens can still hold broken pages; find them now rather than half-way through a read.
    sqlite3_stmt* check = nullptr;
    if ((rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check);
    // Holds a copy, because the column's text dies with the statement when it is finalized.
    std::string verdict;
    if (rc == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(check, 0))
            verdict = reinterpret_cast<const char*>(text);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        return fail(rc);
    // A sound store yields the single row "ok"; otherwise the first row, a description of a
    // problem, becomes the reason.
    if (verdict != "ok")
    {
        error = "integrity check: " + verdict;
        return OpenResult::Corrupt;
    }

    // StoreSalvage::CopyInto binds this statement too, so key must stay ?1 and value ?2.
    if ((rc = sqlite3_prepare_v2(_db,
                                 "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                                 -1, &_upsert, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v2(_db, "DELETE FROM prefs WHERE key = ?1", -1, &_delete, nullptr)) != SQLITE_OK)
        return fail(rc);
    return OpenResult::Ok;
}

void SqlitePrefsBackend::Close()
{
    // Statements go first, since sqlite3_close refuses a connection that still has some.
    // Finalizing null does nothing, so Close can run after a partial open or twice.
    sqlite3_finalize(_upsert);
    sqlite3_finalize(_delete);
    _upsert = nullptr;
    _delete = nullptr;
    if (_db)
        sqlite3_close(_db);
    _db = nullptr;
}

std::string SqlitePrefsBackend::DatedName(const std::string& path, std::int64_t utcTicks)
{
    const Clock::Calendar at = Clock::CalendarOf(utcTicks);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", at.year, at.month, at.day, at.hour, at.minute,
                  at.second);
    return path + ".corrupt-" + stamp;
}

bool SqlitePrefsBackend::MoveAside()
{
    const std::string dated = DatedName(_path, Clock::UtcNowTicks());
    // A taken name gets a counter: first the dated name, then the same with "-2", then "-3".
    std::string target = dated;
    std::error_code error;
    // Two broken stores within a second keep both.
    for (int n = 2; fs::exists(target, error); ++n)
        target = dated + "-" + std::to_string(n);
    // The main file moves first; if that fails, the side files stay beside it.
    fs::rename(_path, target, error);
    if (error)
    {
        Warn("Preferences store '" + _path + "' is corrupt or not a database, and can't be moved to '" + target +
             "' (" + error.message() + "); preferences will not be kept");
        return false;
    }
    // SQLite finds these by the database's name plus suffix, so they take the new name too; a log
    // may hold pages the main file lacks.
    for (const char* suffix : kSideFiles)
    {
        const std::string side = _path + suffix;
        if (fs::exists(side, error))
            fs::rename(side, target + suffix, error);
    }
    _movedAside = target;
    return true;
}

std::map<std::string, PrefsValue, std::less<>> SqlitePrefsBackend::LoadAll()
{
    std::map<std::string, PrefsValue, std::less<>> entries;
    if (!_db)
        return entries;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
    {
        Warn("Preferences store '" + _path + "' can't be read (" + sqlite3_errmsg(_db) + ")");
        return entries;
    }
    std::vector<std::string> blobs;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
    {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The byte count, asked for after the text, keeps keys with embedded zero bytes whole.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1))
        {
        case SQLITE_INTEGER:
        {
            const sqlite3_int64 v = sqlite3_column_int64(select, 1);
            // SQLite integers have 64 bits: 2147483648 is skipped, not wrapped to a negative int.
            // The continue goes on to the next row, and the row stays in the store.
            if (v < INT_MIN || v > INT_MAX)
            {
                Warn("Preferences entry '" + key + "' holds an integer out of range; skipped");
                continue;
            }
            entries.emplace(std::move(key), static_cast<int>(v));
            break;
        }
        case SQLITE_FLOAT: entries.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 1))); break;
        case SQLITE_TEXT:
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            entries.emplace(std::move(key),
                            std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
            break;
        }
        case SQLITE_BLOB:
        {
            // Bytes stored as a blob (by another writer) are the text they spell: read as that, and stored as
            // text from now on, so that the entry's data is neither lost nor written over unseen.
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select, 1));
            Warn("Preferences entry '" + key + "' holds a blob instead of a text; read as the text of its bytes");
            // Noted before the move below empties key.
            blobs.push_back(key);
            entries.emplace(std::move(key),
                            std::string(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
            break;
        }
        default: Warn("Preferences entry '" + key + "' holds no string, integer or float; skipped"); break;
        }
    }
    // Rows read before the error are still returned.
    if (rc != SQLITE_DONE)
        Warn("Preferences store '" + _path + "' could be read only in part (" + sqlite3_errmsg(_db) + ")");
    sqlite3_finalize(select);
    // Waits until the SELECT is finalized, so the table isn't rewritten while it is being read.
    if (!blobs.empty())
    {
        std::vector<PrefsChange> asText;
        for (const std::string& key : blobs)
            asText.push_back(PrefsChange{key, entries.find(key)->second});
        Commit(asText, false);
    }
    return entries;
}

// All changes take effect together or none do; false means nothing was saved.
bool SqlitePrefsBackend::Commit(const std::vector<PrefsChange>& changes, bool deleteAllFirst)
{
    if (!_db)
        return false;
    auto failed = [&](const char* step)
    {
        // The message is read before the resets and ROLLBACK, which can replace it.
        Warn("Preferences store '" + _path + "' couldn't save (" + step + ": " + sqlite3_errmsg(_db) + ")");
        sqlite3_reset(_upsert);
        sqlite3_reset(_delete);
        // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself; there is
        // then nothing to undo.
        if (!sqlite3_get_autocommit(_db))
            Execute("ROLLBACK");
        return false;
    };
    // Takes the write lock at once, so waiting for another writer happens here, under the busy
    // timeout, and not midway through the batch.
    if (!Execute("BEGIN IMMEDIATE"))
        return failed("begin");
    // Inside the transaction, so a later failure brings the deleted rows back.
    if (deleteAllFirst && !Execute("DELETE FROM prefs"))
        return failed("delete all");
    for (const PrefsChange& change : changes)
    {
        if (change.key.size() > INT_MAX)
            return failed("key too long");
        // A change without a value deletes its key.
        sqlite3_stmt* statement = change.value ? _upsert : _delete;
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying; changes outlives the
        // step, and the bindings are cleared after it.
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (change.value)
        {
            // The bound type decides the stored type, by which LoadAll picks int, float or string
            // again.
            if (const int* i = std::get_if<int>(&*change.value))
                sqlite3_bind_int64(statement, 2, *i);
            else if (const float* f = std::get_if<float>(&*change.value))
                sqlite3_bind_double(statement, 2, static_cast<double>(*f));
            else
            {
                const std::string& s = std::get<std::string>(*change.value);
                if (s.size() > INT_MAX)
                    return failed("value too long");
                sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
            return failed("write");
        // A stepped statement must be reset before it can be bound for the next change.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (!Execute("COMMIT"))
        return failed("commit");
    return true;
}

} // namespace engine
