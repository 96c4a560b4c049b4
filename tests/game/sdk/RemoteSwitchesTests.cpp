// The game's remote switches over the SDK's remote configuration: what LoadRemote copies from a document, what
// stays when it is never called (the SDK start failed), and the raid bowmen that follow the last switch.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/sdk/Pexilo/PexiloConfig.h"
#include "game/sdk/Pexilo/Remote/PexiloRemoteConfig.h"
#include "game/sdk/Remote/RemoteActions/SetActiveBowmans.h"
#include "game/sdk/Remote/VandrelRemote.h"
#include "tests/game/sdk/CoreFixture.h"

#include <gtest/gtest.h>
#include <string>

using Quorvane::Core::ProjectServices;
using Quorvane::Core::AnalyticsAndAdvertisement::IGameRemote;
using Quorvane::Core::AnalyticsAndAdvertisement::VandrelRemote;
using Quorvane::Core::AnalyticsAndAdvertisement::RemoteActions::SetActiveBowmans;

namespace
{

struct Switches
{
    bool weather = false;
    bool upperJoystick = false;
    bool autoRv = false;
    bool bows = false;
};

// A cached document (or none), whether the boot loads the switches, and what the game then reads.
struct SwitchCase
{
    const char* name;
    const char* document; // empty: no cached document
    bool loaded;          // false: the SDK start was reported Failed, LoadRemote never ran
    Switches expected;
};

// The SDK started over a cached remote document, the project's remote-switch service bound as the boot binds it,
// and a raid scene to place bowmen in.
class RemoteSwitchesTest : public Quorvane::Tests::Sdk::CoreFixture, public ::testing::WithParamInterface<SwitchCase>
{
protected:
    void StartOver(std::string_view document)
    {
        if (!document.empty())
        {
            const std::string name =
                PexiloSpace::PexiloRemoteConfig::GameConfigName(PexiloConfig::gameId(), engine::Application::Version());
            ASSERT_TRUE(engine::DataFiles::WriteText(name, document).Ok());
        }
        StartSdk();
        engine::Scene& scene = engine.LoadSceneFromJson(R"({"objects": []})", "RaidCamp");
        auto& project = scene.CreateGameObject("ProjectServices").AddComponent<ProjectServices>();
        project.Initialize();
        remote = &scene.CreateGameObject("Remote").AddComponent<VandrelRemote>();
        project.BindAs<VandrelRemote, IGameRemote>(*remote);
    }

    // An enemy bowman of the raid as a designer places it: active, with the switch's component on it.
    engine::GameObject& PlaceBowman()
    {
        engine::GameObject& bowman = engine->Scenes().ActiveScene()->CreateGameObject("EnemyBowman");
        bowman.AddComponent<SetActiveBowmans>();
        engine.Step();
        return bowman;
    }

    static Switches Read(const IGameRemote& remote)
    {
        return {remote.AllGameWeatherEnabled(), remote.BlockUserUpperJoystickInput(), remote.AutoShowRvVariant(),
                remote.EnableRaidEnemyBows()};
    }

    VandrelRemote* remote = nullptr;
};

} // namespace

TEST_P(RemoteSwitchesTest, TheBootCopiesTheFourSwitchesOnlyWhenTheSdkStarted)
{
    const SwitchCase& c = GetParam();
    StartOver(c.document);
    const Switches before = Read(*remote);
    EXPECT_FALSE(before.weather || before.upperJoystick || before.autoRv || before.bows) << "all off until loaded";

    if (c.loaded)
        remote->LoadRemote();
    const Switches read = Read(*remote);
    EXPECT_EQ(read.weather, c.expected.weather);
    EXPECT_EQ(read.upperJoystick, c.expected.upperJoystick);
    EXPECT_EQ(read.autoRv, c.expected.autoRv);
    EXPECT_EQ(read.bows, c.expected.bows);
    EXPECT_EQ(engine.HasLog(engine::LogLevel::Message, "REMOTE LOADED"), c.loaded);

    EXPECT_EQ(PlaceBowman().ActiveSelf(), c.expected.bows) << "the bowmen follow the last switch";
}

INSTANTIATE_TEST_SUITE_P(
    Documents, RemoteSwitchesTest,
    ::testing::Values(
        SwitchCase{"no_document", "", true, {true, false, false, true}},
        SwitchCase{"block_without_the_switches",
                   R"({"game_config": {"CrossPromoData": "{}"}})",
                   true,
                   {true, false, false, true}},
        SwitchCase{"all_flipped",
                   R"({"game_config": {"AllGameWeatherEnabled": false, "BlockUserUpperJoystickInput": true,
                       "AutoShowRvVariant": true, "EnableEnemyRaidBows": false}})",
                   true,
                   {false, true, true, false}},
        SwitchCase{
            "bows_off_alone", R"({"game_config": {"EnableEnemyRaidBows": false}})", true, {true, false, false, false}},
        // The remote block names the bowmen switch in its own word order; the service's name is not read.
        SwitchCase{"service_name_not_read",
                   R"({"game_config": {"EnableRaidEnemyBows": false}})",
                   true,
                   {true, false, false, true}},
        SwitchCase{"failed_start_keeps_all_off",
                   R"({"game_config": {"AllGameWeatherEnabled": true, "BlockUserUpperJoystickInput": true,
                       "AutoShowRvVariant": true, "EnableEnemyRaidBows": true}})",
                   false,
                   {false, false, false, false}},
        SwitchCase{"failed_start_over_defaults", "", false, {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteSwitchesTest, BowmenWithoutTheServiceAreRemovedAndTheMissingServiceIsLogged)
{
    StartSdk();
    engine.LoadSceneFromJson(R"({"objects": []})", "RaidCamp");
    EXPECT_FALSE(PlaceBowman().ActiveSelf());
    EXPECT_TRUE(engine.HasLogContaining(engine::LogLevel::Error, "IGameRemote")) << engine.DumpLogs();
}
