#pragma once

#include <fmt/format.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Object;

enum class LogLevel
{
    Message,
    Warning,
    Error,
};

std::string_view ToString(LogLevel level);

// Where log entries go; the engine owns its sinks. `context` names the object a message is about, or null.
class ILogSink
{
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message, const Object* context) = 0;

    // An exception the engine caught (a component's lifecycle call, a routine) and went on after. It is an
    // error entry to every sink; a sink that tells exceptions apart overrides this and gets `trace`, where the
    // exception was caught: "Thrower.Update on 'Root/Child'" (the component's type, the phase, the object's
    // path from its root).
    virtual void WriteException(std::string_view message, std::string_view trace, const Object* context)
    {
        (void)trace;
        Write(LogLevel::Error, message, context);
    }
};

// Writes to the terminal through spdlog; the context object's name is shown in brackets.
class ConsoleLogSink final : public ILogSink
{
public:
    ConsoleLogSink();
    void Write(LogLevel level, std::string_view message, const Object* context) override;
    void SetMinimumLevel(LogLevel level) { _minimum = level; }

private:
    LogLevel _minimum = LogLevel::Message;
};

struct LogEntry
{
    LogLevel level;
    std::string message;
    std::string contextName; // empty without a context
    bool exception = false;  // an error entry of a caught exception, with where it was caught
    std::string trace;
};

// Keeps every entry, for tests to assert on.
class CapturingLogSink final : public ILogSink
{
public:
    void Write(LogLevel level, std::string_view message, const Object* context) override;
    void WriteException(std::string_view message, std::string_view trace, const Object* context) override;
    const std::vector<LogEntry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }
    bool Contains(LogLevel level, std::string_view message) const;
    bool ContainsSubstring(LogLevel level, std::string_view part) const;
    int Count(LogLevel level) const;

private:
    std::vector<LogEntry> _entries;
};

// The engine's log. Rich-text colour tags in a message pass through unchanged.
class Log
{
public:
    static void Message(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);
    // A caught exception's error entry; see ILogSink::WriteException.
    static void Exception(std::string_view message, std::string_view trace, const Object* context = nullptr);

    template <class... Args> static void MessageF(fmt::format_string<Args...> f, Args&&... args)
    {
        Message(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void WarningF(fmt::format_string<Args...> f, Args&&... args)
    {
        Warning(fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args> static void ErrorF(fmt::format_string<Args...> f, Args&&... args)
    {
        Error(fmt::format(f, std::forward<Args>(args)...));
    }

    // Sinks used when no engine is running (start-up, tools).
    static void SetFallbackSink(ILogSink* sink);
};

} // namespace engine
