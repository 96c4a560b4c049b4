#pragma once

#include "engine/core/Log.h"
#include "engine/serialize/FieldType.h"

#include <string>
#include <string_view>

namespace PexiloSpace
{

// Forwards the exceptions the engine caught as the analytics event "unity_exception": at most one per 5 s of
// unscaled time, none in the first 5 s of the run. A log sink, so it hears every entry of the engine's log;
// the SDK's kept component adds it while it is enabled.
class PexiloDebug final : public engine::ILogSink
{
public:
    // The event's context, in this order.
    struct PexiloExceptionRecord
    {
        std::string scene;
        std::string exception;
        std::string stackTrace;
        void Reflect(engine::FieldVisitor& v)
        {
            v("scene", scene);
            v("exception", exception);
            v("stackTrace", stackTrace);
        }
    };

    // Two exceptions are forwarded only when more than this lies between them. [Units: s of unscaled time]
    static constexpr double MinSecondsBetweenEvents = 5.0;

    void LogCallback(std::string_view condition, std::string_view stackTrace, bool isException);

    void Write(engine::LogLevel level, std::string_view message, const engine::Object* context) override;
    void WriteException(std::string_view message, std::string_view trace, const engine::Object* context) override;

private:
    // When the last event went out. [Units: s of unscaled time since the start]
    double _lastEventTimestamp = 0.0;
};

} // namespace PexiloSpace
