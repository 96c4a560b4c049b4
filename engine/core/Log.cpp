/*
 * Sends each log entry to one destination: the current engine if there is one, else the registered
 * fallback sink, else a console sink built on first use. The console sink filters by level, turns
 * rich-text tags into ANSI styles or strips them, and prints through one spdlog logger that all
 * console sinks share. The capturing sink stores messages untouched, tags included, so its
 * searches compare against the raw text.
 */
#include "engine/core/Log.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/RichText.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine
{

namespace
{
// Not owned: the sink must outlive its registration, or be replaced by null first.
ILogSink* fallbackSink = nullptr;

bool ShowsColours(spdlog::logger& logger)
{
    // Only the first sink is asked; having none, or one of another type, counts as no colour.
    const auto& sinks = logger.sinks();
    auto* colored = sinks.empty() ? nullptr : dynamic_cast<spdlog::sinks::stderr_color_sink_mt*>(sinks.front().get());
    return colored && colored->should_color();
}

std::shared_ptr<spdlog::logger> ConsoleLogger()
{
    // spdlog throws when a name is registered twice, so the static creates the logger once and
    // later calls share it.
    static std::shared_ptr<spdlog::logger> logger = []
    {
        auto l = spdlog::stderr_color_mt("quorvane");
        l->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        l->set_level(spdlog::level::trace);
        return l;
    }();
    return logger;
}
} // namespace

std::string_view ToString(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Message: return "message";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "message";
}

ConsoleLogSink::ConsoleLogSink()
{
    ConsoleLogger();
}

void ConsoleLogSink::Write(LogLevel level, std::string_view message, const Object* context)
{
    // Relies on the order of the enumerators: a minimum of Warning drops Message but lets Warning
    // and Error through.
    if (level < _minimum)
        return;
    auto logger = ConsoleLogger();
    auto spdLevel = level == LogLevel::Error     ? spdlog::level::err
                    : level == LogLevel::Warning ? spdlog::level::warn
                                                 : spdlog::level::info;
    // Rich-text tags as ANSI styles where spdlog colours (a terminal, by its own judgement or its colour mode),
    // taken out elsewhere (a pipe, a file). Reused per thread, so that a message allocates nothing once grown.
    thread_local std::string shown;
    shown.clear();
    if (ShowsColours(*logger))
        RichText::AppendAnsi(message, shown);
    else
        RichText::AppendStripped(message, shown);
    // The text goes in as an argument, not as the format string, so braces in a message print as
    // written.
    if (context)
        logger->log(spdLevel, "{} [{}]", shown, context->Name());
    else
        logger->log(spdLevel, "{}", shown);
}

void CapturingLogSink::Write(LogLevel level, std::string_view message, const Object* context)
{
    // Text and context name are copied, so the entry stays readable after the caller's buffer and
    // the object are gone.
    _entries.push_back(LogEntry{level, std::string(message), context ? context->Name() : std::string{}, false, {}});
}

void CapturingLogSink::WriteException(std::string_view message, std::string_view trace, const Object* context)
{
    _entries.push_back(LogEntry{LogLevel::Error, std::string(message), context ? context->Name() : std::string{}, true,
                                std::string(trace)});
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view message) const
{
    for (const auto& e : _entries)
        if (e.level == level && e.message == message)
            return true;
    return false;
}

bool CapturingLogSink::ContainsSubstring(LogLevel level, std::string_view part) const
{
    // An empty part matches any entry of the level.
    for (const auto& e : _entries)
        if (e.level == level && e.message.find(part) != std::string::npos)
            return true;
    return false;
}

int CapturingLogSink::Count(LogLevel level) const
{
    // Caught exceptions are stored as Error, so they count here too.
    int n = 0;
    for (const auto& e : _entries)
        n += e.level == level ? 1 : 0;
    return n;
}

void Log::Message(std::string_view message, const Object* context)
{
    Write(LogLevel::Message, message, context);
}
void Log::Warning(std::string_view message, const Object* context)
{
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context)
{
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context)
{
    if (Engine* engine = Engine::CurrentOrNull())
    {
        engine->WriteLog(level, message, context);
        return;
    }
    if (fallbackSink)
    {
        fallbackSink->Write(level, message, context);
        return;
    }
    static ConsoleLogSink console;
    console.Write(level, message, context);
}

void Log::Exception(std::string_view message, std::string_view trace, const Object* context)
{
    if (Engine* engine = Engine::CurrentOrNull())
    {
        engine->WriteException(message, trace, context);
        return;
    }
    if (fallbackSink)
    {
        fallbackSink->WriteException(message, trace, context);
        return;
    }
    // With no engine and no fallback sink this ends at the console sink, which prints the message
    // without the trace.
    Write(LogLevel::Error, message, context);
}

void Log::SetFallbackSink(ILogSink* sink)
{
    fallbackSink = sink;
}

} // namespace engine
