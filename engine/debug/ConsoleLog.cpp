/*
 * Keeps the logged and the drawable form of each entry in two deques that grow, shrink and empty
 * together, so one index fits both.
 */
#include "engine/debug/ConsoleLog.h"

#include "engine/core/Object.h"

namespace engine
{

void ConsoleLog::Write(LogLevel level, std::string_view message, const Object* context)
{
    // With a capacity of 0 the empty check avoids popping nothing, and the newest entry is still
    // kept.
    if (_entries.size() >= _capacity && !_entries.empty())
    {
        _entries.pop_front();
        _shown.pop_front();
    }
    _entries.push_back(LogEntry{level, std::string(message), context ? context->Name() : std::string{}, false, {}});
    Shown& shown = _shown.emplace_back();
    RichText::Split(message, shown.text, shown.runs);
}

void ConsoleLog::Clear()
{
    _entries.clear();
    _shown.clear();
}

int ConsoleLog::Count(LogLevel level) const
{
    int n = 0;
    for (const LogEntry& e : _entries)
        n += e.level == level ? 1 : 0;
    return n;
}

} // namespace engine
