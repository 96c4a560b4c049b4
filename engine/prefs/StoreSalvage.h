#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace engine
{

// The entries that still read in a damaged preferences store, each key and value exactly as SQLite held them.
class StoreSalvage
{
public:
    struct ValueFree
    {
        void operator()(sqlite3_value* value) const;
    };
    using OwnedValue = std::unique_ptr<sqlite3_value, ValueFree>;

    // Reads what it can out of the store at `path` without changing the file: the keys in order until a damaged
    // page stops the scan, then the keys from the end back to that point, then (when a scan stopped) every other
    // key the file's pages hold (StorePageKeys), each looked up on its own; each value is read on its own, so that
    // one unreadable entry costs only itself. Each key counts once, however often the damaged tree's scans
    // return it; keys that are not UTF-8 text are left out (BadKeys).
    static StoreSalvage Read(const std::string& path);

    // Writes the entries into the store open at `db` through `upsert` (key ?1, value ?2) in one transaction; how
    // many it kept (all or, failing, none).
    std::size_t CopyInto(sqlite3* db, sqlite3_stmt* upsert, std::string& error) const;
    // How the warning about a replaced store sums up what was kept, given how many were.
    std::string DescribeKept(std::size_t kept) const;
    // The keys left out for not being UTF-8 text, as a warning shows them (other bytes as "\xNN").
    const std::vector<std::string>& BadKeys() const { return _badKeys; }
    std::size_t Count() const { return _rows.size(); }

private:
    struct Row
    {
        OwnedValue key;
        OwnedValue value;
    };
    std::vector<Row> _rows;  // one a key
    bool _readable = false;  // the entries table could be queried at all
    int _lost = 0;           // keys found whose values no longer read, or that are not text
    bool _pagesLost = false; // a scan of the keys stopped at a damaged page, so entries beyond it may be unseen
    std::vector<std::string> _badKeys;
};

} // namespace engine
