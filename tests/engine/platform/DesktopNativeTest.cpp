/*
 * Checks how the desktop versions of the native plugin, the attribution SDK and the ad consent SDK
 * answer the game. The fixture sets up an engine, a plugin that posts into that engine's message
 * queue, and a receiver object that records what arrives. Tracked events end up as tab-separated
 * lines in the analytics log, which tests read back through DataFiles, while other calls go to the
 * engine log. Expected timestamps can be exact because the test engine's clock starts at a fixed
 * time.
 */
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/DesktopAdConsentSdk.h"
#include "engine/platform/DesktopAttributionSdk.h"
#include "engine/platform/DesktopNativePlugin.h"
#include "engine/platform/NativePlatform.h"
#include "engine/testing/TestEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::TestEngine;

namespace
{
// Passed wherever an app or event token is expected, so that tests can search the logs for it and
// show that it was not written.
constexpr const char* kToken = "5b0a4c1e-9d7f-4e2a-8c3b-1f6e2d9a7b40";

// Writes each message down as method(argument), so a test can compare order and contents in one
// list.
class Receiver : public Component, public INativeMessageReceiver
{
public:
    std::vector<std::string> heard;
    void OnMessage(std::string_view method, std::string_view argument) override
    {
        heard.push_back(std::string(method) + "(" + std::string(argument) + ")");
    }
};

class DesktopNativeTest : public ::testing::Test
{
protected:
    DesktopNativeTest() : plugin(NativePlatform::Current().Messages(), 1'700'000'000)
    {
        engine->Scenes().RegisterScene("Level", [](Scene&) {});
        engine.LoadScene("Level");
        // Native messages find their target by object name, so this name has to match the one the
        // plugin posts to. The persistent scene keeps the object apart from the loaded level.
        receiver = &engine->Scenes().PersistentScene().CreateGameObject("[Pexilo]").AddComponent<Receiver>();
    }
    static std::string Log() { return DataFiles::ReadText(AnalyticsLog::FileName).value; }
    bool AnyLogHolds(std::string_view text) const
    {
        for (const LogLevel level : {LogLevel::Message, LogLevel::Warning, LogLevel::Error})
            if (engine.HasLogContaining(level, text))
                return true;
        return false;
    }

    // Must stay declared before plugin: members are built in this order, and the plugin's
    // initializer asks for NativePlatform::Current(), which relies on the engine. Destruction runs
    // the other way, so the plugin goes first.
    TestEngine engine;
    DesktopNativePlugin plugin;
    Receiver* receiver = nullptr;
};
} // namespace

TEST_F(DesktopNativeTest, TheConsentStepAnswersDoneTheNextFrame)
{
    plugin.ShowGoogleCMPPopup();
    // The call only queues its answer; Step delivers it, so the receiver has heard nothing in
    // between.
    EXPECT_TRUE(receiver->heard.empty());
    engine.Step();
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"GooleCMPCallback(Done)"});
}

TEST_F(DesktopNativeTest, ADesktopHasNoAdvertisingIdStoreOrPushToken)
{
    plugin.DetermineAdvertisingInfo();
    EXPECT_FALSE(plugin.ReadCheckIdfa());
    EXPECT_EQ(plugin.ReadIdfa(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(plugin.GetInstallStore(), "desktop");
    EXPECT_EQ(plugin.GetApplicationStartTimestamp(), 1'700'000'000);
    EXPECT_EQ(plugin.GetFcmTokeForPexiloAnalytic(), "");
}

TEST_F(DesktopNativeTest, EventsGoToTheAnalyticsLogOneALine)
{
    plugin.SendEvent("app_start", R"({"level":0,"context":"16-05-2024; Load time: 120ms"})", "");
    // The 20.25 seconds show up as 20.250 in the second and third entries.
    engine.AdvanceClockSeconds(20.25);
    plugin.SendEvent("ping", "{}", "[60,59]");
    // A newline would end the entry early and a tab would add a column, so both are expected to
    // come out as spaces.
    plugin.SendEvent("bad\nname", "{}", "tab\there");
    EXPECT_EQ(Log(), "2025-01-01T00:00:00.000Z\tapp_start\t{\"level\":0,\"context\":\"16-05-2024; Load time: "
                     "120ms\"}\t\n"
                     "2025-01-01T00:00:20.250Z\tping\t{}\t[60,59]\n"
                     "2025-01-01T00:00:20.250Z\tbad name\t{}\ttab here\n");
}

TEST_F(DesktopNativeTest, OtherCallsAreLoggedButNeverTheAppToken)
{
    // Init receives the token and a game id, and its log line shows only the game id.
    plugin.Init(kToken, "0123456789abcdef0123456789abcdef");
    plugin.CrashlyticsCustomKey("level_start", "5");
    plugin.FirebaseLevelEnd(3);
    plugin.InitializeFB();
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Native call 'Init' (game id '0123456789abcdef0123456789abcdef')"))
        << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Native call 'crashlyticsCustomKey' ('level_start', '5')"));
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Native call 'firebaseLevelEnd' (3)"));
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Native call 'initializeFB'"));
    // The token must be missing from both places a call can write to, the engine log and the
    // analytics file.
    EXPECT_FALSE(AnyLogHolds(kToken));
    EXPECT_EQ(Log().find(kToken), std::string::npos);
}

struct RotationCase
{
    const char* label;
    std::uint64_t sizeBefore;
    bool keptAside;
};

class AnalyticsLogRotationTest : public DesktopNativeTest, public ::testing::WithParamInterface<RotationCase>
{
};

TEST_P(AnalyticsLogRotationTest, TheLogIsKeptAsideOnceBeforeItPassesOneMebibyte)
{
    // The test clock gives SendEvent the same time as here, so this line equals the one the plugin
    // writes, byte for byte.
    const std::string line = AnalyticsLog::FormatLine(Clock::UtcNowTicks(), "ping", "{}", "[60]");
    // The old contents are sized so that adding the line reaches sizeBefore exactly. The line has
    // 38 bytes, so ExactlyFull starts with MaxBytes - 38 bytes and OneByteOver with MaxBytes - 37.
    // Zero is handled apart because the unsigned subtraction would wrap round to a huge size.
    const std::uint64_t before = GetParam().sizeBefore == 0 ? 0 : GetParam().sizeBefore - line.size();
    const std::string old(before, 'o');
    ASSERT_TRUE(DataFiles::WriteText(AnalyticsLog::FileName, old));
    ASSERT_TRUE(DataFiles::WriteText(AnalyticsLog::KeptFileName, "the one before"));
    plugin.SendEvent("ping", "{}", "[60]");
    if (GetParam().keptAside)
    {
        // The full log takes the place of the older kept file, and the new line starts a fresh
        // log.
        EXPECT_EQ(Log(), line);
        EXPECT_EQ(DataFiles::ReadText(AnalyticsLog::KeptFileName).value, old);
    }
    else
    {
        EXPECT_EQ(Log(), old + line);
        EXPECT_EQ(DataFiles::ReadText(AnalyticsLog::KeptFileName).value, "the one before");
    }
}

// sizeBefore: the file's size with the new line added.
INSTANTIATE_TEST_SUITE_P(Sizes, AnalyticsLogRotationTest,
                         ::testing::Values(RotationCase{"Empty", 0, false},
                                           RotationCase{"ExactlyFull", AnalyticsLog::MaxBytes, false},
                                           RotationCase{"OneByteOver", AnalyticsLog::MaxBytes + 1, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(AnalyticsLogTest, WithNoDataFolderTheLossIsWarnedOnce)
{
    TestEngine engine;
    Engine bare; // the current engine now, with no data folder
    // The warning goes to the bare engine, so its log is forwarded to the outer one, where it can
    // be counted.
    bare.AddLogSink(engine.Logs());
    AnalyticsLog log;
    EXPECT_FALSE(log.Append("a", "{}", ""));
    EXPECT_FALSE(log.Append("b", "{}", ""));
    // Two lost entries give one warning, so a log that can't be written doesn't flood the engine
    // log.
    EXPECT_EQ(engine.CountLogs(LogLevel::Warning), 1) << engine.DumpLogs();
    EXPECT_TRUE(engine.HasLog(LogLevel::Warning,
                              "The analytics log can't be written (no data folder); entries are lost until it can"));
    bare.RemoveLogSink(engine.Logs());
}

TEST_F(DesktopNativeTest, TheDesktopAttributionHasAnIdAtOnceAndNeverAnAttribution)
{
    DesktopAttributionSdk attribution("0f0e0d0c0b0a09080706050403020100");
    EXPECT_EQ(attribution.DeviceId(), "0f0e0d0c0b0a09080706050403020100");
    // This parameter is not expected in the log below, and neither is anything from Start; only
    // the tracked event and the ad revenue are.
    attribution.AddSessionCallbackParameter("app_version", "0.1.0");
    AttributionConfig config;
    config.appToken = kToken;
    config.externalDeviceId = "device";
    attribution.Start(config);
    EXPECT_FALSE(attribution.Attribution().has_value());
    // The event token is left out of the entry; just the parameters are written, as level=3.
    attribution.TrackEvent(kToken, {{"level", "3"}});
    attribution.TrackAdRevenue({"ironsource_sdk", 0.0125, "USD", "unity", "rew_placement"});
    EXPECT_EQ(Log(), "2025-01-01T00:00:00.000Z\tattribution_event\tlevel=3\t\n"
                     "2025-01-01T00:00:00.000Z\tattribution_ad_revenue\tsource=ironsource_sdk&revenue=0.0125&"
                     "currency=USD&network=unity&placement=rew_placement\t\n");
    EXPECT_FALSE(AnyLogHolds(kToken)) << engine.DumpLogs();
}

TEST(DesktopAdConsentTest, NotTheGdprRegionAndTheConsentIsKept)
{
    TestEngine engine;
    DesktopAdConsentSdk consent;
    EXPECT_EQ(consent.UserGeography(), ConsentGeography::Other);
    bool closed = false;
    // The callback runs inside the call, so the flag is already set when it returns. Closing the
    // dialog doesn't by itself give consent.
    consent.ShowConsentDialogForExistingUser([&closed] { closed = true; });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(consent.HasUserConsent());
    consent.SetHasUserConsent(true);
    EXPECT_TRUE(consent.HasUserConsent());
    EXPECT_TRUE(engine.HasLog(LogLevel::Message, "Ad consent recorded: given"));
}
