#pragma once

#include "engine/prefs/PrefsBackend.h"

#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

// Keeps the preferences in one SQLite file (WAL journal, synchronous FULL): each Commit is one
// transaction, so that a crash leaves the last committed batch whole. A file that is corrupt or not a
// database is moved aside under a dated name (never deleted), unchanged, and a new store starts with every
// entry of it that still reads; the warning says how many were kept and lost.
class SqlitePrefsBackend final : public IPrefsBackend
{
public:
    explicit SqlitePrefsBackend(std::string path);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::map<std::string, PrefsValue, std::less<>> LoadAll() override;
    bool Commit(const std::vector<PrefsChange>& changes, bool deleteAllFirst) override;

    const std::string& Path() const { return _path; }
    // False when no store could be opened; the preferences then live in memory only.
    bool IsOpen() const { return _db != nullptr; }
    // Where a corrupt store was moved to when this one opened; empty otherwise.
    const std::string& MovedAsidePath() const { return _movedAside; }

    // The name a corrupt store at `path` is moved to at the given UTC ticks: "path.corrupt-YYYYMMDD-HHMMSS".
    static std::string DatedName(const std::string& path, std::int64_t utcTicks);

private:
    enum class OpenResult
    {
        Ok,
        Corrupt,
        Failed,
    };
    OpenResult TryOpen(std::string& error);
    void Close();
    bool MoveAside();
    bool Execute(const char* sql);
    void Warn(const std::string& what) const;

    std::string _path;
    std::string _movedAside;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

} // namespace engine
