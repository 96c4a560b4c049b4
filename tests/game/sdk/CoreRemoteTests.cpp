/*
 * Checks how the remote configuration steers the SDK, by three routes. The start-up cases write a
 * cached document to the data folder before the SDK starts and then look at what was started. The
 * level-end cases start first and change the live settings afterwards. The last test serves a
 * version lookup and a document from a local server and follows the version from the build's value
 * to the served one.
 */
#include "engine/platform/WebRequestSystem.h"
#include "engine/testing/ScriptedAttributionSdk.h"
#include "game/sdk/Pexilo/Attribution/PexiloAttribution.h"
#include "game/sdk/Pexilo/Contracts/Pexilo.h"
#include "game/sdk/Pexilo/Offline/PexiloOfflineManager.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "tests/game/sdk/CoreFixture.h"
#include "tests/game/sdk/RemoteFixture.h"

#include <algorithm>
#include <gmock/gmock.h>

using PexiloSpace::PexiloManager;
using PexiloSpace::PexiloRemoteConfig;
using Quorvane::Tests::Sdk::CoreFixture;
using ::testing::ElementsAre;

namespace
{

// What the remote configuration names, and what the start-up starts for it.
struct RemoteStartCase
{
    const char* name;
    // An empty id stands for a service that isn't named. The test reads the first character of
    // both ids, so neither may be null.
    const char* adjustId;
    const char* facebookId;
    bool offlineTimeEnabled;
};

class CoreRemoteStartTest : public CoreFixture, public ::testing::WithParamInterface<RemoteStartCase>
{
protected:
    // The copy cached by an earlier download: it applies at the start of the remote routine.
    void WriteCachedDocument(std::string_view document)
    {
        // Has to be the name the core looks up for its own game id and build version, and the file
        // has to exist before StartSdk. Otherwise the start-up runs on defaults and the cases that
        // name a service fail.
        const std::string name = PexiloRemoteConfig::GameConfigName(GameId, "0.1.0");
        ASSERT_TRUE(engine::DataFiles::WriteText(name, document).Ok());
    }
};

// A level end, the remote level-end settings, and the calls it makes.
struct LevelEndCase
{
    const char* name;
    int level;
    // The one level that triggers the attribution event. It is compared for equality, not as a
    // minimum: with 4 here, level 3 tracks nothing.
    int adjustLevelEnd;
    const char* adjustLevelEndToken;
    int firebaseLevelEnd;
    // Expected results, written out per row rather than worked out from the fields above, so the
    // test doesn't repeat the rule it checks.
    bool tracksAttribution;
    bool reportsLevelEnd;
};

class CoreLevelEndTest : public CoreFixture, public ::testing::WithParamInterface<LevelEndCase>
{
};

// The start-up against a configuration server on loopback.
class CoreServedConfigTest : public QuorvaneTests::Sdk::SdkFixture
{
};

} // namespace

TEST_P(CoreRemoteStartTest, TheRemoteConfigurationChoosesWhatTheStartUpStarts)
{
    const RemoteStartCase& c = GetParam();
    // The "all" row gives
    // {"game_settings":{"adjust_id":"a1b2c3","facebook_id":"1234567890"},"internals":{"offline_time_enabled":true}}.
    // The ids are pasted in without escaping, so a row can't use quotes or backslashes in them.
    WriteCachedDocument(std::string(R"({"game_settings":{"adjust_id":")") + c.adjustId + R"(","facebook_id":")" +
                        c.facebookId + R"("},"internals":{"offline_time_enabled":)" +
                        (c.offlineTimeEnabled ? "true" : "false") + "}}");
    StartSdk();

    const bool attribution = *c.adjustId != '\0';
    const bool facebook = *c.facebookId != '\0';
    EXPECT_EQ(PexiloSpace::PexiloAttribution::instance() != nullptr, attribution) << "the attribution glue";
    EXPECT_EQ(Plugin().CountOf("initializeFB"), facebook ? 1 : 0);
    const auto names = CallNames();
    // This marker is the fixed point in the call list: it is present in all four rows, so the
    // position of the optional call can be checked against it.
    const auto key = std::find(names.begin(), names.end(), "crashlyticsCustomKey:adjust_init");
    ASSERT_NE(key, names.end()) << "set whether or not the attribution ran";
    if (facebook)
    {
        EXPECT_EQ(*(key + 1), "initializeFB");
    }
    // Shows that no download took part, so the values checked here came from the cached document.
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Message, "[REMOTECONFIG] no configuration server is set"));

    const PexiloSpace::PexiloOfflineManager& offline = PexiloSpace::PexiloOfflineManager::Current();
    EXPECT_EQ(offline.IsTracking(), c.offlineTimeEnabled);
    if (c.offlineTimeEnabled)
    {
        EXPECT_EQ(offline.WaitForSecounds, 10.0f);
        EXPECT_EQ(offline.SavePath, engine.DataFolder() + "/PexiloSettings.json");
        // Disabling comes last because it ends the tracking that the checks above rely on.
        PexiloManager::instance()->SetEnabled(false);
        EXPECT_FALSE(offline.IsTracking()) << "a disabled core stops the loop";
    }
}

INSTANTIATE_TEST_SUITE_P(Remote, CoreRemoteStartTest,
                         ::testing::Values(RemoteStartCase{"nothing_named", "", "", false},
                                           RemoteStartCase{"attribution_only", "a1b2c3", "", false},
                                           RemoteStartCase{"social_network_only", "", "1234567890", false},
                                           RemoteStartCase{"all", "a1b2c3", "1234567890", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CoreLevelEndTest, ALevelEndReachesAttributionAndTheWrapperOnlyAtTheirRemoteLevels)
{
    const LevelEndCase& c = GetParam();
    StartSdk();
    PexiloRemoteConfig& remote = PexiloRemoteConfig::Current();
    // Set on the live object after the start-up, so the level end has to read the settings when it
    // is called and not from a copy taken at the start.
    remote.gameSettings.adjust_level_end = c.adjustLevelEnd;
    remote.gameSettings.adjust_level_end_token = c.adjustLevelEndToken;
    remote.gameSettings.firebase_level_end = c.firebaseLevelEnd;
    // Drops the start-up's own events. Without this the first event name checked at the end would
    // be "app_start".
    Plugin().ClearCalls();

    Pexilo::LevelComplete(c.level, "ctx");
    const auto& tracked = engine.Attribution().events;
    // An assertion and not an expectation, because the index below is valid only when the count is
    // right.
    ASSERT_EQ(tracked.size(), c.tracksAttribution ? 1u : 0u);
    if (c.tracksAttribution)
    {
        EXPECT_EQ(tracked[0].token, c.adjustLevelEndToken);
        // The level travels as text: level 3 gives the single pair "level" and "3".
        EXPECT_EQ(tracked[0].partnerParameters, (engine::PartnerParameters{{"level", std::to_string(c.level)}}));
    }
    const auto levelEnds = Plugin().CallsOf("firebaseLevelEnd");
    ASSERT_EQ(levelEnds.size(), c.reportsLevelEnd ? 1u : 0u);
    if (c.reportsLevelEnd)
    {
        EXPECT_THAT(levelEnds[0].arguments, ElementsAre(std::to_string(c.level)));
    }
    EXPECT_EQ(Plugin().EventNames().at(0), "level_complete") << "the event goes first";
}

// Each receiver has its own level, and attribution also needs a token: level 3 with setting 3 and
// no token tracks nothing. Level 0 matches neither receiver even when both settings are 0, and
// "wrapper_only" shows that one can fire without the other.
INSTANTIATE_TEST_SUITE_P(Levels, CoreLevelEndTest,
                         ::testing::Values(LevelEndCase{"defaults", 3, -1, "", -1, false, false},
                                           LevelEndCase{"both_at_the_level", 3, 3, "tok3", 3, true, true},
                                           LevelEndCase{"attribution_without_token", 3, 3, "", -1, false, false},
                                           LevelEndCase{"other_levels", 3, 4, "tok4", 4, false, false},
                                           LevelEndCase{"level_zero_never", 0, 0, "tok0", 0, false, false},
                                           LevelEndCase{"wrapper_only", 5, -1, "tok", 5, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoreServedConfigTest, AServedVersionReplacesTheBuildVersionFromTheNativeStartOn)
{
    const std::string versionPath = "/configs/version/" + std::string(QuorvaneTests::Sdk::GameId) + "/0.1.0";
    // The lookup is answered with the address of a second document, so the core makes two requests
    // before it knows the version. The address is put together while answering, when the server is
    // already running.
    server.Routes().Get(versionPath, [this](const httplib::Request&, httplib::Response& response)
                        { response.set_content(R"({"url":")" + server.Url("/doc") + R"("})", "application/json"); });
    server.Routes().Get("/doc", [](const httplib::Request&, httplib::Response& response)
                        { response.set_content(R"({"version":"2.3"})", "application/json"); });
    ASSERT_TRUE(server.Start());
    MountContent(server.Url("/"));
    // The test's own host stands where the core's object goes.
    engine::Object::Destroy(host->GetGameObject());
    // Gives the removal of the host a frame to finish before Init makes the core's object.
    t.Step();

    auto& plugin = t.NativePlugin();
    // Holding the consent stops the start-up ahead of the configuration, which leaves time to see
    // the build's version below.
    plugin.HoldConsent(true);
    PexiloManager::Init();
    t.Step();
    EXPECT_EQ(PexiloManager::appVersion(), "0.1.0") << "the build's until the configuration is read";
    plugin.SendConsent();
    // The answers come over a real connection and not by the test clock, so each round waits for
    // the requests before it steps. The 600 rounds bound the loop if the start-up never ends, and
    // the assertion after it then prints the logs.
    for (int i = 0; i < 600 && !PexiloManager::initialized(); ++i)
    {
        t.WaitForWebRequests(15.0);
        t.Step();
    }
    ASSERT_TRUE(PexiloManager::initialized()) << t.DumpLogs();
    EXPECT_EQ(PexiloManager::appVersion(), "2.3");
    EXPECT_EQ(Pexilo::appVersion(), "2.3");
    const auto starts = plugin.CallsOf("SendEvent");
    ASSERT_FALSE(starts.empty());
    // Looks at the very first event, so the served version has to be in place before anything is
    // sent.
    EXPECT_THAT(starts[0].arguments[1], ::testing::HasSubstr(R"("app_ver":"2.3")"));
    ExpectNoTokenLogged();
}
