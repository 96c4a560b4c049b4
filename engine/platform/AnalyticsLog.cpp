/*
 * Appends tab-separated entries to a size-limited text file through DataFiles. Append stamps an
 * entry with the current UTC time, moves a full file aside, then writes the line unless that move
 * failed. The failing flag lasts from call to call and keeps the warning to one for a run of
 * failures.
 */
#include "engine/platform/AnalyticsLog.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"

#include <cstdio>

namespace engine
{

namespace
{
void AppendField(std::string& line, std::string_view field)
{
    for (char c : field)
        line += (c == '\n' || c == '\r' || c == '\t') ? ' ' : c;
}

std::string IsoTime(std::int64_t utcTicks)
{
    const Clock::Calendar at = Clock::CalendarOf(utcTicks);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", at.year, at.month, at.day, at.hour,
                  at.minute, at.second, at.millisecond);
    return stamp;
}
} // namespace

std::string AnalyticsLog::FormatLine(std::int64_t utcTicks, std::string_view name, std::string_view record,
                                     std::string_view extra)
{
    std::string line = IsoTime(utcTicks);
    line += '\t';
    AppendField(line, name);
    line += '\t';
    AppendField(line, record);
    line += '\t';
    AppendField(line, extra);
    line += '\n';
    return line;
}

bool AnalyticsLog::Append(std::string_view name, std::string_view record, std::string_view extra)
{
    const std::string line = FormatLine(Clock::UtcNowTicks(), name, record, extra);
    DataFileStatus status;
    const DataFileResult<std::uint64_t> size = DataFiles::Size(FileName);
    // A failed size, as for a file not yet made, skips the move, and an empty file is never moved,
    // so a line longer than the limit still gets written. With 1048500 bytes held, a 100-byte line
    // makes 1048600, over 1048576, and the file is moved.
    if (size && size.value > 0 && size.value + line.size() > MaxBytes)
        status = DataFiles::Rename(FileName, KeptFileName);
    if (status)
        status = DataFiles::Append(FileName, line);
    if (!status)
    {
        if (!_failing)
            Log::WarningF("The analytics log can't be written ({}); entries are lost until it can", status.error);
        _failing = true;
        return false;
    }
    _failing = false;
    return true;
}

} // namespace engine
