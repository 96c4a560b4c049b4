#pragma once

#include <string>
#include <vector>

namespace engine
{

// The keys that the cells of a preferences store's pages hold, read from the file's bytes (and its write-ahead
// log's) without SQLite, so that a salvage can look up by key the entries that no scan of the damaged tree
// reaches. Only keys are read, as candidates: whether an entry is there, and its value, is SQLite's to say.
// Pages that are not index pages, and cells that don't fit their page, are passed over.
class StorePageKeys
{
public:
    // Every text key found on the pages of the store at `path` and of "path-wal", in page order; keys may repeat.
    static std::vector<std::string> Find(const std::string& path);
};

} // namespace engine
