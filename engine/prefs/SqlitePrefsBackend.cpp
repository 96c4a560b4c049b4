#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <chrono>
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
    const int primary = code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Files SQLite keeps beside the store; they move with it.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

struct ValueFree
{
    void operator()(sqlite3_value* value) const { sqlite3_value_free(value); }
};
using OwnedValue = std::unique_ptr<sqlite3_value, ValueFree>;

// The entries that still read in a damaged store, each key and value exactly as SQLite held them.
struct Salvage
{
    struct Row
    {
        OwnedValue key;
        OwnedValue value;
    };
    std::vector<Row> rows;
    bool readable = false;  // the entries table could be queried at all
    int lost = 0;           // keys found whose values no longer read
    bool pagesLost = false; // a scan of the keys stopped at a damaged page, so entries beyond it went unseen
};

// Appends the keys of one scan, from above `low` and below `high` when given, in key order or from the end;
// true when the scan read to its end, false when a damaged page stopped it.
bool ScanKeys(sqlite3* db, bool fromTheEnd, const sqlite3_value* low, const sqlite3_value* high,
              std::vector<OwnedValue>& keys)
{
    std::string sql = "SELECT key FROM prefs";
    if (low || high)
        sql +=
            std::string(" WHERE ") + (low ? "key > ?1" : "") + (low && high ? " AND " : "") + (high ? "key < ?2" : "");
    sql += fromTheEnd ? " ORDER BY key DESC" : " ORDER BY key";
    sqlite3_stmt* scan = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &scan, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(scan);
        return false;
    }
    if (low)
        sqlite3_bind_value(scan, 1, low);
    if (high)
        sqlite3_bind_value(scan, 2, high);
    int rc;
    while ((rc = sqlite3_step(scan)) == SQLITE_ROW)
        if (sqlite3_value* key = sqlite3_value_dup(sqlite3_column_value(scan, 0)))
            keys.emplace_back(key);
    sqlite3_finalize(scan);
    return rc == SQLITE_DONE;
}

// Scans again and again, each time from just past the last key read, so that keys kept in the tree's inner
// pages beside a damaged page are found too; true when a scan read to its end.
bool ScanUntilStuck(sqlite3* db, bool fromTheEnd, const sqlite3_value* low, std::vector<OwnedValue>& keys)
{
    for (;;)
    {
        const std::size_t before = keys.size();
        const sqlite3_value* last = keys.empty() ? nullptr : keys.back().get();
        if (ScanKeys(db, fromTheEnd, fromTheEnd ? low : last, fromTheEnd ? last : nullptr, keys))
            return true;
        if (keys.size() == before)
            return false;
    }
}

bool SameValue(sqlite3_value* a, sqlite3_value* b)
{
    const int size = sqlite3_value_bytes(a);
    return sqlite3_value_type(a) == sqlite3_value_type(b) && size == sqlite3_value_bytes(b) &&
           (size == 0 ||
            std::memcmp(sqlite3_value_blob(a), sqlite3_value_blob(b), static_cast<std::size_t>(size)) == 0);
}

// The value of `key`, found by its key or else, when that search passes a damaged entry, by its place counted
// from the start or the end (a scan that skips the rows before it without reading their values); null when it
// no longer reads.
sqlite3_value* ReadValue(sqlite3* db, sqlite3_stmt* lookup, sqlite3_value* key, bool fromTheEnd, std::size_t place)
{
    sqlite3_value* value = nullptr;
    sqlite3_bind_value(lookup, 1, key);
    if (sqlite3_step(lookup) == SQLITE_ROW)
        value = sqlite3_value_dup(sqlite3_column_value(lookup, 0));
    sqlite3_reset(lookup);
    sqlite3_clear_bindings(lookup);
    if (value)
        return value;

    sqlite3_stmt* byPlace = nullptr;
    if (sqlite3_prepare_v2(db,
                           fromTheEnd ? "SELECT key, value FROM prefs ORDER BY key DESC LIMIT 1 OFFSET ?1"
                                      : "SELECT key, value FROM prefs ORDER BY key LIMIT 1 OFFSET ?1",
                           -1, &byPlace, nullptr) == SQLITE_OK)
    {
        sqlite3_bind_int64(byPlace, 1, static_cast<sqlite3_int64>(place));
        if (sqlite3_step(byPlace) == SQLITE_ROW && SameValue(sqlite3_column_value(byPlace, 0), key))
            value = sqlite3_value_dup(sqlite3_column_value(byPlace, 1));
    }
    sqlite3_finalize(byPlace);
    return value;
}

// Reads what it can out of the store at `path` without changing the file: the keys in order until a damaged
// page stops the scan, then the keys from the end back to that point; then each value on its own, so that one
// unreadable entry costs only itself.
Salvage ReadWhatStillReads(const std::string& path)
{
    Salvage salvage;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(db);
        return salvage;
    }
    // Lets SQLite read a file shorter than its header says (a truncated store) instead of refusing it whole.
    // The connection is read-only: nothing is written.
    sqlite3_exec(db, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
    sqlite3_stmt* lookup = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &lookup, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(lookup);
        sqlite3_close(db);
        return salvage;
    }
    salvage.readable = true;

    std::vector<OwnedValue> fromStart, fromEnd;
    if (!ScanUntilStuck(db, false, nullptr, fromStart))
    {
        salvage.pagesLost = true;
        ScanUntilStuck(db, true, fromStart.empty() ? nullptr : fromStart.back().get(), fromEnd);
    }

    const auto take = [&](std::vector<OwnedValue>& keys, bool fromTheEnd)
    {
        for (std::size_t place = 0; place < keys.size(); ++place)
        {
            if (sqlite3_value* value = ReadValue(db, lookup, keys[place].get(), fromTheEnd, place))
                salvage.rows.push_back(Salvage::Row{std::move(keys[place]), OwnedValue(value)});
            else
                ++salvage.lost;
        }
    };
    take(fromStart, false);
    take(fromEnd, true);
    sqlite3_finalize(lookup);
    sqlite3_close(db);
    return salvage;
}

// Writes the salvaged rows into the new store in one transaction; how many it kept (all or, failing, none).
std::size_t CopyIn(sqlite3* db, sqlite3_stmt* upsert, const Salvage& salvage, std::string& error)
{
    if (salvage.rows.empty())
        return 0;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return 0;
    }
    for (const Salvage::Row& row : salvage.rows)
    {
        sqlite3_bind_value(upsert, 1, row.key.get());
        sqlite3_bind_value(upsert, 2, row.value.get());
        const int rc = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        if (rc != SQLITE_DONE)
        {
            error = sqlite3_errmsg(db);
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return 0;
        }
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return 0;
    }
    return salvage.rows.size();
}

// How the warning about a replaced store sums up what was kept.
std::string DescribeKept(const Salvage& salvage, std::size_t kept)
{
    if (!salvage.readable)
        return "none of its entries could be read";
    const std::size_t lost = static_cast<std::size_t>(salvage.lost) + (salvage.rows.size() - kept);
    std::string text = "kept the " + std::to_string(kept) + " entries that still read, lost ";
    if (!salvage.pagesLost)
        return text + std::to_string(lost);
    if (lost > 0)
        text += std::to_string(lost) + " and ";
    return text + "those on its damaged pages";
}
} // namespace

SqlitePrefsBackend::SqlitePrefsBackend(std::string path) : _path(std::move(path))
{
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Corrupt)
    {
        Close();
        const std::string reason = error;
        // Read while the store still stands where it was; the file itself is moved aside untouched.
        const Salvage salvage = ReadWhatStillReads(_path);
        if (!MoveAside())
            return;
        result = TryOpen(error);
        std::string kept;
        if (result == OpenResult::Ok)
        {
            std::string copyError;
            kept = "; " + DescribeKept(salvage, CopyIn(_db, _upsert, salvage, copyError));
            if (!copyError.empty())
                kept += " (copying into the new store failed: " + copyError + ")";
        }
        Warn("Preferences store '" + _path + "' is corrupt or not a database (" + reason + "); moved it to '" +
             _movedAside + "' and started a new one" + kept);
    }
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

bool SqlitePrefsBackend::Execute(const char* sql)
{
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlitePrefsBackend::OpenResult SqlitePrefsBackend::TryOpen(std::string& error)
{
    int rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code)
    {
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
        return IsCorruption(code) ? OpenResult::Corrupt : OpenResult::Failed;
    };
    if (rc != SQLITE_OK)
        return fail(rc);
    sqlite3_extended_result_codes(_db, 1);
    // Another process holding the store for a moment is not a reason to give up.
    sqlite3_busy_timeout(_db, 2000);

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
    std::string verdict;
    if (rc == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(check, 0))
            verdict = reinterpret_cast<const char*>(text);
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        return fail(rc);
    if (verdict != "ok")
    {
        error = "integrity check: " + verdict;
        return OpenResult::Corrupt;
    }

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
    using namespace std::chrono;
    const std::int64_t unixSeconds = (utcTicks - Clock::UnixEpochTicks) / Clock::TicksPerSecond;
    const sys_seconds when{seconds{unixSeconds}};
    const sys_days day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{when - day};
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02u%02u-%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return path + ".corrupt-" + stamp;
}

bool SqlitePrefsBackend::MoveAside()
{
    const std::string dated = DatedName(_path, Clock::UtcNowTicks());
    std::string target = dated;
    std::error_code error;
    // Two broken stores within a second keep both.
    for (int n = 2; fs::exists(target, error); ++n)
        target = dated + "-" + std::to_string(n);
    fs::rename(_path, target, error);
    if (error)
    {
        Warn("Preferences store '" + _path + "' is corrupt or not a database, and can't be moved to '" + target +
             "' (" + error.message() + "); preferences will not be kept");
        return false;
    }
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
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
    {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_type(select, 1))
        {
        case SQLITE_INTEGER:
        {
            const sqlite3_int64 v = sqlite3_column_int64(select, 1);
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
        default: Warn("Preferences entry '" + key + "' holds no string, integer or float; skipped"); break;
        }
    }
    if (rc != SQLITE_DONE)
        Warn("Preferences store '" + _path + "' could be read only in part (" + sqlite3_errmsg(_db) + ")");
    sqlite3_finalize(select);
    return entries;
}

bool SqlitePrefsBackend::Commit(const std::vector<PrefsChange>& changes, bool deleteAllFirst)
{
    if (!_db)
        return false;
    auto failed = [&](const char* step)
    {
        Warn("Preferences store '" + _path + "' couldn't save (" + step + ": " + sqlite3_errmsg(_db) + ")");
        sqlite3_reset(_upsert);
        sqlite3_reset(_delete);
        if (!sqlite3_get_autocommit(_db))
            Execute("ROLLBACK");
        return false;
    };
    if (!Execute("BEGIN IMMEDIATE"))
        return failed("begin");
    if (deleteAllFirst && !Execute("DELETE FROM prefs"))
        return failed("delete all");
    for (const PrefsChange& change : changes)
    {
        if (change.key.size() > INT_MAX)
            return failed("key too long");
        sqlite3_stmt* statement = change.value ? _upsert : _delete;
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
        if (change.value)
        {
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
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (!Execute("COMMIT"))
        return failed("commit");
    return true;
}

} // namespace engine
