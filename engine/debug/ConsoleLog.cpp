#include "engine/debug/ConsoleLog.h"

#include "engine/core/Object.h"

namespace engine
{

void ConsoleLog::Write(LogLevel level, std::string_view message, const Object* context)
{
    if (_entries.size() >= _capacity)
        _entries.pop_front();
    _entries.push_back(LogEntry{level, std::string(message), context ? context->Name() : std::string{}});
}

int ConsoleLog::Count(LogLevel level) const
{
    int n = 0;
    for (const LogEntry& e : _entries)
        n += e.level == level ? 1 : 0;
    return n;
}

} // namespace engine
