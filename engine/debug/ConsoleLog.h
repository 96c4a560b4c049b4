#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <deque>

namespace engine
{

// The last entries of the engine's log, for the console to show.
class ConsoleLog final : public ILogSink
{
public:
    explicit ConsoleLog(std::size_t capacity = 2000) : _capacity(capacity) {}

    void Write(LogLevel level, std::string_view message, const Object* context) override;
    const std::deque<LogEntry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }
    int Count(LogLevel level) const;

private:
    std::size_t _capacity;
    std::deque<LogEntry> _entries;
};

} // namespace engine
