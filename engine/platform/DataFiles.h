#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// What a data-folder call gives back: the value, or the reason it failed (never empty on a failure).
template <class T> struct DataFileResult
{
    T value{};
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

struct DataFileStatus
{
    std::string error;
    bool Ok() const { return error.empty(); }
    explicit operator bool() const { return Ok(); }
};

// The files of the current engine's data folder (Application::PersistentDataPath), by plain name: the SDK's
// settings, its caches, its logs. A name is one file directly in the folder, so it is refused when empty,
// absolute, holding "..", a separator or a NUL, or longer than MaxNameBytes. With no data folder every call
// fails with "no data folder". Writes replace a file whole and atomically: a temporary file beside it, synced,
// renamed over the old one, so a crash leaves the old file or the new one, never a part.
class DataFiles
{
public:
    static constexpr std::size_t MaxNameBytes = 128;
    static constexpr std::string_view NoDataFolder = "no data folder";

    // Empty when `name` may name a data file, else why not.
    static std::string CheckName(std::string_view name);

    static DataFileResult<bool> Exists(std::string_view name);
    static DataFileResult<std::string> ReadText(std::string_view name);
    static DataFileResult<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
    static DataFileStatus WriteText(std::string_view name, std::string_view text);
    static DataFileStatus WriteBytes(std::string_view name, const std::vector<std::uint8_t>& bytes);
    // The last write, in the engine clock's UTC ticks (Clock::TicksPerSecond).
    static DataFileResult<std::int64_t> LastWriteTicks(std::string_view name);
    // For logs: the size in bytes, an append (the file made when missing), and a rename that replaces `to`.
    static DataFileResult<std::uint64_t> Size(std::string_view name);
    static DataFileStatus Append(std::string_view name, std::string_view text);
    static DataFileStatus Rename(std::string_view from, std::string_view to);

    // The full path of a checked name, for messages; the failure when the name or the folder is not usable.
    static DataFileResult<std::string> PathOf(std::string_view name);
};

} // namespace engine
