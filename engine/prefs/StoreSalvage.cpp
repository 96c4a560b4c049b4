#include "engine/prefs/StoreSalvage.h"

#include "engine/core/Utf8.h"
#include "engine/prefs/StorePageKeys.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <set>
#include <sqlite3.h>
#include <string_view>

namespace engine
{

namespace
{
using OwnedValue = StoreSalvage::OwnedValue;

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

// A key's kind and bytes, to tell keys apart.
std::string Identity(sqlite3_value* key)
{
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(key));
    std::string identity(1, static_cast<char>(sqlite3_value_type(key)));
    identity.append(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(key)));
    return identity;
}

// A key as a warning can show it: bytes that are not UTF-8 as "\xNN".
std::string Shown(sqlite3_value* key)
{
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(key));
    const std::string_view text(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(key)));
    std::string shown;
    for (std::size_t i = 0; i < text.size();)
    {
        const std::size_t length = Utf8::SequenceLength(text, i);
        if (length > 0 && static_cast<unsigned char>(text[i]) >= 0x20)
        {
            shown.append(text.substr(i, length));
            i += length;
            continue;
        }
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[i]));
        shown += escape;
        ++i;
    }
    return shown;
}

} // namespace

void StoreSalvage::ValueFree::operator()(sqlite3_value* value) const
{
    sqlite3_value_free(value);
}

StoreSalvage StoreSalvage::Read(const std::string& path)
{
    StoreSalvage salvage;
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
    salvage._readable = true;

    std::vector<OwnedValue> fromStart, fromEnd;
    if (!ScanUntilStuck(db, false, nullptr, fromStart))
    {
        salvage._pagesLost = true;
        ScanUntilStuck(db, true, fromStart.empty() ? nullptr : fromStart.back().get(), fromEnd);
    }

    std::set<std::string> seen;
    const auto keep = [&](OwnedValue key, sqlite3_value* value)
    {
        if (!value)
            ++salvage._lost;
        else if (sqlite3_value_type(key.get()) != SQLITE_TEXT ||
                 !Utf8::IsValid(std::string_view(static_cast<const char*>(sqlite3_value_blob(key.get())),
                                                 static_cast<std::size_t>(sqlite3_value_bytes(key.get())))))
        {
            // A key damaged into bytes that are no text names nothing the game asks for.
            ++salvage._lost;
            salvage._badKeys.push_back(Shown(key.get()));
            sqlite3_value_free(value);
        }
        else
            salvage._rows.push_back(Row{std::move(key), OwnedValue(value)});
    };
    const auto take = [&](std::vector<OwnedValue>& keys, bool fromTheEnd)
    {
        for (std::size_t place = 0; place < keys.size(); ++place)
            if (seen.insert(Identity(keys[place].get())).second)
            {
                sqlite3_value* value = ReadValue(db, lookup, keys[place].get(), fromTheEnd, place);
                keep(std::move(keys[place]), value);
            }
    };
    take(fromStart, false);
    take(fromEnd, true);

    if (salvage._pagesLost)
    {
        // The keys between the two stops lie on pages that no scan passed; a lookup by key goes around the
        // damage along the tree's inner pages.
        sqlite3_stmt* byKey = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE key = ?1", -1, &byKey, nullptr) == SQLITE_OK)
            for (const std::string& text : StorePageKeys::Find(path))
            {
                std::string identity(1, static_cast<char>(SQLITE_TEXT));
                identity += text;
                if (seen.contains(identity) || text.size() > INT_MAX)
                    continue;
                sqlite3_bind_text(byKey, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
                const int rc = sqlite3_step(byKey);
                if (rc != SQLITE_DONE) // done: a stale copy of a page, with no such entry
                {
                    seen.insert(identity);
                    if (rc == SQLITE_ROW)
                        keep(OwnedValue(sqlite3_value_dup(sqlite3_column_value(byKey, 0))),
                             sqlite3_value_dup(sqlite3_column_value(byKey, 1)));
                    else
                        ++salvage._lost;
                }
                sqlite3_reset(byKey);
                sqlite3_clear_bindings(byKey);
            }
        sqlite3_finalize(byKey);
    }
    sqlite3_finalize(lookup);
    sqlite3_close(db);
    return salvage;
}

std::size_t StoreSalvage::CopyInto(sqlite3* db, sqlite3_stmt* upsert, std::string& error) const
{
    if (_rows.empty())
        return 0;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        return 0;
    }
    for (const Row& row : _rows)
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
    return _rows.size();
}

std::string StoreSalvage::DescribeKept(std::size_t kept) const
{
    if (!_readable)
        return "none of its entries could be read";
    const std::size_t lost = static_cast<std::size_t>(_lost) + (_rows.size() - kept);
    std::string text = "kept the " + std::to_string(kept) + " entries that still read, lost ";
    if (!_pagesLost)
        return text + std::to_string(lost);
    if (lost > 0)
        text += std::to_string(lost) + " and ";
    return text + "those on its damaged pages";
}

} // namespace engine
