// Both record readers take any text: nothing throws and nothing crashes, whatever the text. What a reader
// took in is written again, and that text reads back to the very same record (the writer's output is the
// readers' input). The records are the SDK's own: the remote document, the version answer, the server's time,
// and one of the settings file's shape. Seeded with the shipped document (corpus/remote_config).

#include "engine/core/Engine.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "game/sdk/Pexilo/Offline/PexiloServerManager.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteJSONConfig.h"
#include "game/sdk/Pexilo/Remote/RemoteConfigResponse.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace engine;

// The settings file's shape.
struct Settings
{
    std::string deviceId;
    float offlineTime = 0;
    int level = 0;
    double revenue = 0;
    std::int64_t stamp = 0;
    bool trackingPopupShown = false;
    void Reflect(FieldVisitor& v)
    {
        v("deviceId", deviceId);
        v("offlineTime", offlineTime);
        v("level", level);
        v("revenue", revenue);
        v("stamp", stamp);
        v("trackingPopupShown", trackingPopupShown);
    }
};

class Silent final : public ILogSink
{
public:
    void Write(LogLevel, std::string_view, const Object*) override {}
};

template <class T> void ReadsBack(const T& record)
{
    const std::string written = JsonRecordWriter::Write(record);
    T again;
    if (!JsonRecordReader::ReadRecord(written, again, "fuzz") || JsonRecordWriter::Write(again) != written)
        std::abort();
}

// The document reader (names without case) and the record reader (exact names) over the same text.
template <class T> void ReadsBoth(std::string_view text)
{
    T document;
    if (JsonRecordReader::ReadDocument(text, document, "fuzz"))
        ReadsBack(document);
    T exact;
    if (JsonRecordReader::ReadRecord(text, exact, "fuzz"))
        ReadsBack(exact);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Silent silent;
    Log::SetFallbackSink(&silent);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Engine engine;
    engine.AddLogSink(silent);
    ReadsBoth<PexiloSpace::PexiloRemoteJSONConfig>(text);
    ReadsBoth<PexiloSpace::RemoteConfigResponse>(text);
    ReadsBoth<PexiloSpace::PexiloServerManager::PexiloServerTime>(text);
    ReadsBoth<Settings>(text);
    return 0;
}
