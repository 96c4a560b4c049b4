/*
 * Turns exceptions from the engine's log into analytics events at a limited rate. Ordinary entries
 * end in Write, while WriteException passes its text to LogCallback, which tests the time, fills
 * the record and sends it.
 */
#include "game/sdk/Pexilo/PexiloDebug.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"

#include <exception>

namespace PexiloSpace
{

void PexiloDebug::Write(engine::LogLevel level, std::string_view message, const engine::Object* context)
{
    (void)level;
    (void)message;
    (void)context;
}

void PexiloDebug::WriteException(std::string_view message, std::string_view trace, const engine::Object* context)
{
    (void)context;
    LogCallback(message, trace, true);
}

void PexiloDebug::LogCallback(std::string_view condition, std::string_view stackTrace, bool isException)
{
    if (!isException)
        return;
    const double now = engine::Time::UnscaledTimeAsDouble();
    // The comparison is strict: after an event at 12.0 s, one at 17.0 s is dropped and one at 17.1
    // s goes out.
    if (!(now - _lastEventTimestamp > MinSecondsBetweenEvents))
        return;
    // Stamped before the send, so a failed send also uses up the interval, and an exception logged
    // during the send is stopped by the time test.
    _lastEventTimestamp = now;
    try
    {
        PexiloExceptionRecord record;
        record.scene = engine::Engine::Current().Scenes().ActiveSceneName();
        record.exception = condition;
        record.stackTrace = stackTrace;
        Pexilo::SendEvent("unity_exception", engine::JsonRecordWriter::Write(record));
    }
    catch (const std::exception& e)
    {
        // Never raised again: an exception here would come straight back to this sink.
        engine::Log::Message(e.what());
    }
}

} // namespace PexiloSpace
