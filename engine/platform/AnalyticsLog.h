#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine
{

// The desktop's stand-in for the analytics backend: a text file "analytics.log" in the data folder, one line an
// entry: the UTC time (ISO 8601, milliseconds), the entry's name, its record and its extra text, separated
// by tabs (line breaks and tabs inside a field become blanks). When the next line would take the file past
// MaxBytes, the file is first kept aside as "analytics.log.1" (replacing the one before). A failed write is
// warned about once, and again after a write has succeeded.
class AnalyticsLog
{
public:
    static constexpr std::string_view FileName = "analytics.log";
    static constexpr std::string_view KeptFileName = "analytics.log.1";
    static constexpr std::uint64_t MaxBytes = 1024 * 1024;

    // Returns whether the line was written.
    bool Append(std::string_view name, std::string_view record, std::string_view extra);

    // The line Append writes at `utcTicks` (engine clock ticks).
    static std::string FormatLine(std::int64_t utcTicks, std::string_view name, std::string_view record,
                                  std::string_view extra);

private:
    bool _failing = false;
};

} // namespace engine
