// The copy that applies before any download: the cache of the last download, else the shipped document,
// else the built-in values.

#include "engine/core/Log.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "tests/game/sdk/RemoteFixture.h"

#include <gtest/gtest.h>
#include <string>

using PexiloSpace::PexiloRemoteConfig;
using namespace QuorvaneTests::Sdk;

namespace
{

// Checks which source sets the configuration when LoadLocalGameConfig runs. A parameterised case
// puts its mix of cache and shipped document in place, runs the load once, then compares the
// shared PexiloRemoteConfig::Current() and the log with its row. Content is mounted and caches are
// written before the load, since the load picks its source from what exists at that moment. Two
// further tests cover a cache that isn't valid JSON and one whose gdpr text can't be read.
constexpr std::string_view Cached =
    R"({"version": "9.9", "ad_config": {"after_start": 11}, "debug": false, "gdpr": "true"})";
// Differs from Cached in after_start, debug and mediation_debugger, so the values show which copy
// was used. Cached doesn't name mediation_debugger: with both present the expected false also
// proves that the shipped true isn't merged in.
constexpr std::string_view Shipped = R"({"version": "8.8", "ad_config": {"after_start": 22}, "debug": true,
    "mediation_debugger": true, "gdpr": "TRUE", "localization": [{"code": "k", "en": "v"}]})";

struct LocalCase
{
    const char* name = "";
    bool cache = false;
    bool shipped = false;
    // A cache written under another build version, which this one ignores.
    bool cacheOfAnotherVersion = false;
    int afterStart = 30;
    bool debug = false;
    bool mediationDebugger = false;
    bool gdpr = false;
    std::vector<std::string> messages;
};

std::vector<LocalCase> LocalCases()
{
    const std::string notLocal = "Local GameConfig for version 0.1.0 not found";
    const std::string notShipped = "Embedded GameConfig for version 0.1.0 not found";
    // Rows are assigned by index, so a sixth case needs this size raised first. The braces fill
    // LocalCase by position and must follow its field order.
    std::vector<LocalCase> cases(5);
    cases[0] = {"CacheBeforeShipped", true, true, false, 11, false, false, true, {}};
    cases[1] = {"CacheAlone", true, false, false, 11, false, false, true, {}};
    cases[2] = {"ShippedWhenNoCache", false, true, false, 22, true, true, true, {notLocal}};
    cases[3] = {"AnotherVersionsCacheIsIgnored", false, true, true, 22, true, true, true, {notLocal}};
    cases[4] = {"Neither", false, false, false, 30, false, false, false, {notLocal, notShipped}};
    return cases;
}

class RemoteConfigLocalCopy : public SdkFixture, public ::testing::WithParamInterface<LocalCase>
{
};
using RemoteConfigLocalCopyProblem = SdkFixture;

} // namespace

TEST_P(RemoteConfigLocalCopy, AppliesTheFirstCopyThatExists)
{
    const LocalCase& c = GetParam();
    // An empty view makes MountContent write project.json alone, which is how a case has no
    // shipped document.
    MountContent("", c.shipped ? Shipped : std::string_view{});
    if (c.cache)
        WriteCache(Cached);
    if (c.cacheOfAnotherVersion)
    {
        ASSERT_TRUE(engine::DataFiles::WriteText(PexiloRemoteConfig::GameConfigName(GameId, "0.0.9"), Cached).Ok());
    }

    PexiloRemoteConfig::LoadLocalGameConfig(std::string(GameId), std::string(BuildVersion));

    const PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    EXPECT_EQ(config.adsConfig.after_start, c.afterStart);
    EXPECT_EQ(config.debug, c.debug);
    EXPECT_EQ(config.mediation_debugger, c.mediationDebugger);
    EXPECT_EQ(config.gdpr, c.gdpr) << "\"True\" or \"False\" in any letter case";
    EXPECT_EQ(config.version, "") << "a local copy gives no version";
    EXPECT_FALSE(config.initialized) << "only the routine raises it";
    for (const std::string& message : c.messages)
        EXPECT_TRUE(t.HasLog(engine::LogLevel::Message, message)) << message << "\n" << t.DumpLogs();
    // The loop above finds the expected messages; the count rules out extra ones. A load from this
    // version's cache must log no message at all.
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Message), static_cast<int>(c.messages.size())) << t.DumpLogs();
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0) << t.DumpLogs();
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoteConfigLocalCopy, ::testing::ValuesIn(LocalCases()),
                         [](const ::testing::TestParamInfo<LocalCase>& info) { return std::string(info.param.name); });

// The shipped document is mounted too, yet after_start stays 30 and not its 22: a cache that
// exists but can't be parsed ends the load without trying the next source.
TEST_F(RemoteConfigLocalCopyProblem, ABrokenCacheIsReportedAndLeavesTheBuiltInValues)
{
    MountContent("", Shipped);
    WriteCache("{\"ad_config\": ");
    PexiloRemoteConfig::LoadLocalGameConfig(std::string(GameId), std::string(BuildVersion));
    EXPECT_TRUE(t.HasLog(engine::LogLevel::Error,
                         "LoadLocalGameConfig Resources exception: " + CacheName() + " is not a JSON object"))
        << t.DumpLogs();
    EXPECT_EQ(PexiloRemoteConfig::Current().adsConfig.after_start, 30);
}

// "yes" fails only the gdpr step. Since after_start 12 and debug true are still expected, gdpr has
// to be converted after the other values are stored.
TEST_F(RemoteConfigLocalCopyProblem, AGdprTextThatIsNeitherTrueNorFalseIsReportedAfterTheRestApplied)
{
    MountContent("");
    WriteCache(R"({"ad_config": {"after_start": 12}, "debug": true, "gdpr": "yes"})");
    PexiloRemoteConfig::LoadLocalGameConfig(std::string(GameId), std::string(BuildVersion));
    EXPECT_TRUE(t.HasLogContaining(engine::LogLevel::Error, "LoadLocalGameConfig Resources exception: "))
        << t.DumpLogs();
    const PexiloRemoteConfig& config = PexiloRemoteConfig::Current();
    EXPECT_EQ(config.adsConfig.after_start, 12);
    EXPECT_TRUE(config.debug);
    EXPECT_FALSE(config.gdpr);
}
