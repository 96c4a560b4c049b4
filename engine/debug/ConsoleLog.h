#pragma once

#include "engine/core/Log.h"
#include "engine/core/RichText.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace engine
{

// The last entries of the engine's log, for the console to show: each as logged, and as drawn (the text
// without its rich-text tags and its runs of one style).
class ConsoleLog final : public ILogSink
{
public:
    struct Shown
    {
        std::string text;
        std::vector<RichText::Run> runs;
    };

    explicit ConsoleLog(std::size_t capacity = 2000) : _capacity(capacity) {}

    void Write(LogLevel level, std::string_view message, const Object* context) override;
    const std::deque<LogEntry>& Entries() const { return _entries; }
    // One per entry, in the same order.
    const std::deque<Shown>& ShownEntries() const { return _shown; }
    void Clear();
    int Count(LogLevel level) const;

private:
    std::size_t _capacity;
    std::deque<LogEntry> _entries;
    std::deque<Shown> _shown;
};

} // namespace engine
