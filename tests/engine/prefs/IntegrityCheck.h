/*
 * Opens a store file read-only and returns the first row of SQLite's integrity check, or "can't
 * open" if any step fails.
 */
#pragma once

#include <sqlite3.h>
#include <string>

// SQLite's own verdict on a store file: "ok" for a sound one.
inline std::string IntegrityCheck(const std::string& path)
{
    sqlite3* db = nullptr;
    std::string verdict = "can't open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    // A failed open can still leave a handle to close, and closing null does nothing.
    sqlite3_close(db);
    return verdict;
}
