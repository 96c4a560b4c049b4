// Both record readers take any text: nothing throws and nothing crashes, whatever the text. What a reader
// took in is written again, and that text reads back to the very same record (the writer's output is the
// readers' input). The records have the remote configuration's shape and the settings file's.

#include "engine/core/Engine.h"
#include "engine/serialize/JsonRecordReader.h"
#include "engine/serialize/JsonRecordWriter.h"
#include "tests/engine/serialize/DocumentRecords.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace engine;
using namespace engine::testing::records;

struct GameConfig
{
    bool AllGameWeatherEnabled = true;
    std::string AppOpenAdsData;
    std::vector<std::string> OfferwallProgressionData;
    void Reflect(FieldVisitor& v)
    {
        v("AllGameWeatherEnabled", AllGameWeatherEnabled);
        v("AppOpenAdsData", AppOpenAdsData);
        v("OfferwallProgressionData", OfferwallProgressionData);
    }
};

struct Placement
{
    std::string placement;
    std::string status;
    void Reflect(FieldVisitor& v)
    {
        v("placement", placement);
        v("status", status);
    }
};

struct Document
{
    GameConfig game_config;
    AdsBlock ad_config;
    std::vector<Placement> ads_placements;
    std::string version;
    bool debug = false;
    std::string gdpr;
    void Reflect(FieldVisitor& v)
    {
        v("game_config", game_config);
        v("ad_config", ad_config);
        v("ads_placements", ads_placements);
        v("version", version);
        v("debug", debug);
        v("gdpr", gdpr);
    }
};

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
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Silent silent;
    Log::SetFallbackSink(&silent);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Engine engine;
    engine.AddLogSink(silent);
    Document document;
    if (JsonRecordReader::ReadDocument(text, document, "fuzz"))
        ReadsBack(document);
    Document exact;
    if (JsonRecordReader::ReadRecord(text, exact, "fuzz"))
        ReadsBack(exact);
    Settings settings;
    if (JsonRecordReader::ReadRecord(text, settings, "fuzz"))
        ReadsBack(settings);
    return 0;
}
