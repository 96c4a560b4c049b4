/*
 * Loads a boot scene in a headless engine and checks which first scene it asks for, how it treats
 * a slow or ready SDK, and in what order the project services come up. A test usually puts a
 * callback in BootProbe::beforeBoot and calls StartBoot; the callback runs while the scene loads,
 * after the services are bound and before the boot step reads the saved state. The probe then
 * collects scene requests in BootProbe::requests, which the test compares as a whole list. Both
 * probe members are static and outlive an engine, so BootFixture clears them around its tests, and
 * the restart test, which builds its own engines, clears the requests itself.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/Audio/Contracts/IAmbientSFXPlayer.h"
#include "game/level/Dragon/GlobalPlayerDragon.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/sdk/Pexilo/PexiloStarter.h"
#include "game/sdk/Remote/Contracts/IGameRemote.h"
#include "tests/game/boot/BootFixture.h"
#include "tests/game/core/support/Fields.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Quorvane;
using Combat::Raid::ActiveRaidData;
using Combat::Raid::RaidState;
using Core::ProjectServices;
using Core::Raids::StaticRaidData;
using engine::LogLevel;
using engine::Ref;
using QuorvaneTests::BootFixture;
using QuorvaneTests::BootProbe;

namespace
{

// A raid to put in place before the boot step runs. The state is set after the raid is started,
// and the scene is the asset's name under "scenes/".
struct SavedRaid
{
    bool hasPlayer;
    RaidState state;
    const char* scene;
};

struct FirstSceneCase
{
    // Becomes the suffix of the gtest name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    bool introFinished;
    std::vector<SavedRaid> raids;
    const char* expectedScene;
    // For a raid: the way back it remembers.
    const char* expectedWayBack;
};

class FirstSceneTest : public BootFixture, public ::testing::WithParamInterface<FirstSceneCase>
{
protected:
    // StartNewRaid takes its data by reference. Separate heap objects keep their addresses when
    // the vector grows, and as a fixture member they outlive the callback that creates them, so
    // the test body can still ask a raid for its scene.
    std::vector<std::unique_ptr<StaticRaidData>> _raidData;
};

TEST_P(FirstSceneTest, ExactlyOneFirstSceneIsRequested)
{
    const FirstSceneCase& c = GetParam();
    std::vector<int> raidSoldiers;
    // Capturing the locals by reference works because the callback runs inside StartBoot, while
    // this test body is still on the stack. It also fills raidSoldiers, which the check on the
    // selected squad reads afterwards.
    BootProbe::beforeBoot = [&]
    {
        if (c.introFinished)
            Global().SaveBool("intro_finished", true);
        // Two hired soldiers, listed in the raid the other way round.
        auto* roster = ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
        const auto& root = *roster->SquadProgressionData()->StartMeleeSoldier();
        const int first = roster->AddNewSquadMember("First", "", root, *root.CharacterData())->UniqueID();
        const int second = roster->AddNewSquadMember("Second", "", root, *root.CharacterData())->UniqueID();
        // The reversed order lets the later check tell the raid's own order from the roster's: a
        // squad selected in hiring order would give {first, second} and fail.
        raidSoldiers = {second, first};
        for (const SavedRaid& saved : c.raids)
        {
            auto& data = *_raidData.emplace_back(std::make_unique<StaticRaidData>());
            QuorvaneTests::SetField(
                data, "_raidScene",
                engine::AssetDatabase::Current().Load<Core::SceneData>(std::string("scenes/") + saved.scene));
            std::vector<Combat::PlayerSquad::GlobalPlayerSquadData::MemberPtr> members =
                roster->GetSoldiersByUId(raidSoldiers);
            // Raids are started in the order the case lists them, which is what gives
            // FirstReadyRaidInListOrder its meaning.
            Raids().StartNewRaid(data, saved.hasPlayer, members).SetState(saved.state);
        }
    };
    StartBoot("Sandbox2", "Sandbox");

    // Comparing the whole vector checks the number of requests as well as the name: a second
    // accepted request would fail here even if the first was right.
    EXPECT_EQ(BootProbe::requests, std::vector<std::string>{c.expectedScene}) << t.DumpLogs();
    // Behind a resumed raid the main city is still asked for, and dropped by the one-load rule.
    EXPECT_EQ(t.HasLog(LogLevel::Warning, "Trying To Change Scene During Scene Change! Operation Aborted"),
              c.expectedWayBack != nullptr)
        << t.DumpLogs();
    if (c.expectedWayBack)
    {
        // The raid must be present before its scene is read, so this is an assertion that ends the
        // test instead of letting the next line use a null pointer.
        ASSERT_NE(Raids().CurrentPlayerPlayingRaid(), nullptr);
        EXPECT_EQ(Raids().CurrentPlayerPlayingRaid()->RaidScene()->SceneName(), c.expectedScene);
        ASSERT_TRUE(Raids().PreviousScene());
        EXPECT_EQ(Raids().PreviousScene()->SceneName(), c.expectedWayBack);
        auto* squad = ProjectServices::GetService<Combat::PlayerSquad::GlobalPlayerSquadData>();
        std::vector<int> selected;
        for (const auto& member : squad->SelectedSquadMembers())
            selected.push_back(member->UniqueID());
        EXPECT_EQ(selected, raidSoldiers) << "the raid's soldiers go with the hero";
    }
    else
        EXPECT_EQ(Raids().CurrentPlayerPlayingRaid(), nullptr);
}

// The cases pin down the order of the decisions. An unfinished intro wins even over a hero's raid
// under way. After it, a raid is resumed only if the hero is in it and it is Raiding or
// ReturningToCity; otherwise the main city is asked for. In the last case the first raid is
// skipped as GoingToTarget, the second is taken for returning, and the third is never reached
// although it is Raiding, so "CombatSandbox" is expected.
INSTANTIATE_TEST_SUITE_P(
    Boot, FirstSceneTest,
    ::testing::Values(
        FirstSceneCase{"Fresh", false, {}, "Sandbox2", nullptr},
        FirstSceneCase{
            "FreshWithARaidUnderWay", false, {{true, RaidState::Raiding, "SandboxFade"}}, "Sandbox2", nullptr},
        FirstSceneCase{"IntroFinished", true, {}, "Sandbox", nullptr},
        // The boot scene is Technical: the raid's way back is the catalogue's main city.
        FirstSceneCase{"HeroRaiding", true, {{true, RaidState::Raiding, "SandboxFade"}}, "SandboxFade", "MainCity"},
        FirstSceneCase{
            "HeroReturning", true, {{true, RaidState::ReturningToCity, "SandboxFade"}}, "SandboxFade", "MainCity"},
        FirstSceneCase{
            "HeroOnlyTravelling", true, {{true, RaidState::GoingToTarget, "SandboxFade"}}, "Sandbox", nullptr},
        FirstSceneCase{"RaidingWithoutTheHero", true, {{false, RaidState::Raiding, "SandboxFade"}}, "Sandbox", nullptr},
        FirstSceneCase{"FirstReadyRaidInListOrder",
                       true,
                       {{true, RaidState::GoingToTarget, "SandboxFade"},
                        {true, RaidState::ReturningToCity, "CombatSandbox"},
                        {true, RaidState::Raiding, "EconomySandbox"}},
                       "CombatSandbox",
                       "MainCity"}),
    [](const ::testing::TestParamInfo<FirstSceneCase>& info) { return std::string(info.param.name); });

// A hero's raid whose scene can't be loaded (its data names none) leaves the start to the main city instead of
// to the boot scene.
TEST_F(BootFixture, AHerosRaidWithoutASceneLeavesTheStartToTheMainCity)
{
    StaticRaidData sceneless;
    BootProbe::beforeBoot = [&]
    {
        Global().SaveBool("intro_finished", true);
        // The raid has the hero and a state that would be resumed, so the missing scene is the one
        // thing that can turn the start towards the main city.
        Raids().StartNewRaid(sceneless, true, {}).SetState(RaidState::Raiding);
    };
    StartBoot("Sandbox2", "Sandbox");
    EXPECT_EQ(BootProbe::requests, std::vector<std::string>{"Sandbox"}) << t.DumpLogs();
    // The key in the message is the one a default-constructed StaticRaidData carries, as the test
    // sets no field on it.
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "Raid 'raid_key' has no _raidScene to load")) << t.DumpLogs();
    // The request is only the beginning of a load, so frames are stepped until it lands. The limit
    // of 600 turns a load that never finishes into a failed check below instead of an endless
    // loop.
    for (int frame = 0; frame < 600 && t->Scenes().ActiveSceneName() != "Sandbox"; ++frame)
        t.Step();
    EXPECT_EQ(t->Scenes().ActiveSceneName(), "Sandbox");
}

TEST_F(BootFixture, SdkNeverReadyFailsAfterTenSecondsAndTheFirstSceneIsStillRequested)
{
    // The cached document has all four switches on. That way the false values checked further down
    // show that the remote config was not applied, not merely that it held false.
    StartBoot("Sandbox2", "Sandbox", /*sdkNeverReady=*/true, /*remoteConfigOn=*/true);
    engine::GameObject* bootObject = t->Scenes().ActiveScene()->FindRoot("GameBootstrap");
    ASSERT_NE(bootObject, nullptr);
    // The starter belongs to the boot scene, so this pointer is good only while that scene is
    // loaded. Its last use comes right after the timeout, before the long step that lets the scene
    // change go through.
    auto* starter = bootObject->GetComponent<Core::PexiloStarter>();
    ASSERT_NE(starter, nullptr);
    t.StepSeconds(9.9);
    EXPECT_TRUE(BootProbe::requests.empty()) << "nothing happens in the boot scene until the SDK reports";
    EXPECT_EQ(starter->Status(), Core::InitializationStatus::NotInitilaized);

    // 9.9 s plus 0.2 s makes 10.1 s, so the ten-second limit falls between the two groups of
    // checks with a margin of 0.1 s on each side.
    t.StepSeconds(0.2);
    EXPECT_EQ(starter->Status(), Core::InitializationStatus::Failed);
    EXPECT_TRUE(t.HasLog(LogLevel::Error, "<color=\"red\">Pexilo Failed To Initialize!</color>"));
    EXPECT_EQ(BootProbe::requests, std::vector<std::string>{"Sandbox2"});
    auto* remote = ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameRemote>();
    EXPECT_FALSE(remote->AllGameWeatherEnabled());
    EXPECT_FALSE(remote->BlockUserUpperJoystickInput());
    EXPECT_FALSE(remote->AutoShowRvVariant());
    EXPECT_FALSE(remote->EnableRaidEnemyBows());
    EXPECT_FALSE(t.HasLog(LogLevel::Message, "REMOTE LOADED"));
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);

    // Runs well past a second ten-second period, to about 25 s in all, so a timer that started
    // again would show up as another request.
    t.StepSeconds(15.0);
    EXPECT_EQ(BootProbe::requests.size(), 1u) << "the starter reports once";
}

TEST_F(BootFixture, ReadySdkReportsAtOnceAndLoadsTheRemoteSwitches)
{
    StartBoot("Sandbox2", "Sandbox", /*sdkNeverReady=*/false, /*remoteConfigOn=*/true);
    // No frame is stepped between StartBoot and this check, so the request must have been made
    // during the scene load itself.
    EXPECT_EQ(BootProbe::requests, std::vector<std::string>{"Sandbox2"}) << "reported in the boot frame";
    EXPECT_TRUE(t.HasLog(LogLevel::Message, "<color=\"green\"><b>Pexilo Initialized Successfully!</b></color>"));
    EXPECT_TRUE(t.HasLog(LogLevel::Message, "REMOTE LOADED"));
    auto* remote = ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameRemote>();
    EXPECT_TRUE(remote->AllGameWeatherEnabled());
    EXPECT_TRUE(remote->BlockUserUpperJoystickInput());
    EXPECT_TRUE(remote->AutoShowRvVariant());
    // This switch is spelled EnableEnemyRaidBows in the remote document and EnableRaidEnemyBows on
    // the service; the check ties the two spellings together.
    EXPECT_TRUE(remote->EnableRaidEnemyBows());
    EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
}

// Counts the first-launch contexts among the "ftue_analytics" events that reached this engine's
// native plugin. The count starts from zero with each new engine.
long FirstLaunchEvents(engine::testing::TestEngine& t)
{
    const std::vector<std::string> contexts = QuorvaneTests::SentContexts(t, "ftue_analytics");
    return std::count(contexts.begin(), contexts.end(), "first_game_launch");
}

TEST(BootRestartTest, TheFirstLaunchEventIsSentOnceInTheGamesLife)
{
    // The store is shared by both engines and outlives them, which is how the flag saved in run 0
    // is found in run 1. BootFixture holds a single engine for the whole test, so it can't play a
    // restart.
    auto store = std::make_shared<engine::MemoryPrefsBackend>();
    for (int run = 0; run < 2; ++run)
    {
        SCOPED_TRACE(run);
        engine::testing::TestEngine t(engine::EngineSettings{}, store);
        QuorvaneTests::SetUpLikeTheGame(t);
        // BootSceneJson names the probe as a component type, so it has to be registered before the
        // scene is read.
        t->Components().Register<BootProbe>("BootProbe");
        BootProbe::requests.clear();
        QuorvaneTests::StartSdkBeforeTheFirstScene(t);
        t.LoadSceneFromJson(QuorvaneTests::BootSceneJson("Sandbox2", "Sandbox"), "Boot", "Boot.json");
        auto* analytics = t->Scenes().ActiveScene()
                              ? ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAnalytics>()
                              : nullptr;
        ASSERT_NE(analytics, nullptr);
        // Run 0 finds no saved flag and sends one event; run 1 reads the flag from the shared
        // store and sends none. The flag itself is true after the boot in both runs.
        EXPECT_EQ(FirstLaunchEvents(t), run == 0 ? 1 : 0);
        EXPECT_EQ(t.HasLog(LogLevel::Message, "<color=\"cyan\"><b>FIRST GAME LAUNCH</b></color>"), run == 0);
        EXPECT_TRUE(ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>()->GlobalScope().GetBool(
            "first_game_launch", false));
        // The first-scene request lands; the save system writes as the load starts.
        t.Step(30);
        // Quit is announced while the scene's objects still exist, and only then are they
        // unloaded, the order in which a real run ends.
        t->NotifyQuit();
        t->Scenes().UnloadAll();
    }
    BootProbe::requests.clear();
}

TEST_F(BootFixture, ServicesAreRegisteredConstructedAndInitialisedInTheirOrders)
{
    StartBoot();
    std::vector<std::string> steps;
    // A search from position 0 that must match at 0 is a starts-with test. The prefix is then cut
    // off, so "MainProjectBinder Register: TransitionUI" is kept as "Register: TransitionUI".
    for (const std::string& message : t.Messages(LogLevel::Message))
        if (message.rfind("MainProjectBinder ", 0) == 0)
            steps.push_back(message.substr(std::string("MainProjectBinder ").size()));
    // The list is compared exactly, so adding, removing or moving a service means changing it here
    // too. Registering is finished before the first construction, and constructing before the
    // first initialisation. The Register lines give the type a service is looked up by, the others
    // the concrete class, so ISaveLoadSystem appears later as DefaultSaveLoadSystem.
    const std::vector<std::string> expected{
        "Register: GlobalAnimationCombatOverrideData",
        "Register: TransitionUI",
        "Register: GlobalPlayerProgression",
        "Register: GlobalPlayerSquadData",
        "Register: GlobalGameRaidsPlayer",
        "Register: GlobalPlayerDragon",
        "Register: ISaveLoadSystem",
        "Register: ISceneChanger",
        "Register: IGlobalGameProgression",
        "Register: IBusinessIdleIncome",
        "Register: IGlobalAudioPlayer",
        "Register: IGlobalMap",
        "Register: IAmbientSFXPlayer",
        "Register: IGameAnalytics",
        "Register: IGameAds",
        "Register: IGameRemote",
        "Construct: DefaultSaveLoadSystem",
        "Construct: GlobalGameProgression",
        "Construct: BusinessIdleIncome",
        "Construct: GlobalPlayerProgression",
        "Construct: GlobalPlayerSquadData",
        "Construct: GlobalGameRaidsPlayer",
        "Construct: GlobalPlayerDragon",
        "Construct: VandrelAnalytics",
        "Construct: VandrelAds",
        "Construct: GlobalMap",
        "Initialize: VandrelAnalytics",
        "Initialize: InterstitialPlayer",
        "Initialize: SceneChanger",
        "Initialize: DefaultSaveLoadSystem",
        "Initialize: BusinessIdleIncome",
        "Initialize: GlobalPlayerProgression",
        "Initialize: GlobalPlayerSquadData",
        "Initialize: GlobalGameRaidsPlayer",
        "Initialize: GlobalPlayerDragon",
        "Initialize: GlobalAudioPlayer",
        "Initialize: AmbientSFX",
        "Initialize: TransitionUI",
        "Initialize: GlobalGameData",
        "Initialize: GlobalMap",
    };
    EXPECT_EQ(steps, expected);
    // Each registered service is found under the type it was registered as.
    EXPECT_NE(ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>(), nullptr);
    EXPECT_NE(ProjectServices::GetService<Map::IGlobalMap>(), nullptr);
    EXPECT_NE(ProjectServices::GetService<Audio::IAmbientSFXPlayer>(), nullptr);
    EXPECT_NE(ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>(), nullptr);
    EXPECT_NE(ProjectServices::GetService<Dragon::GlobalPlayerDragon>(), nullptr);
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(BootFixture, ProjectServicesHearTheFirstSceneChangeBeforeAnythingAScenesSubscribes)
{
    struct Seen
    {
        // Each flag starts at the opposite of what is expected, so a callback that never runs
        // fails the test; that is why raidsLoadingAtLoad starts as true.
        bool raidsLoadingAtRequest = false;
        bool interstitialPausedAtStart = false;
        bool storeWrittenAtStart = false;
        bool firstLevelEventAtLoad = false;
        bool raidsLoadingAtLoad = true;
    } seen;
    auto store = std::dynamic_pointer_cast<engine::MemoryPrefsBackend>(t.PrefsBackend());
    ASSERT_NE(store, nullptr);
    int commitsBefore = 0;
    // The probe subscribes after the services have initialised but before the boot step asks for a
    // scene. Its callbacks therefore see the first change, and see it after the services have
    // reacted to it.
    BootProbe::beforeBoot = [&]
    {
        auto* changer = ProjectServices::GetService<Core::ISceneChanger>();
        auto* ads = static_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
            ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
        // Taken here and not at the top of the test, so that commits made while the services start
        // are not mistaken for the one made as the load starts.
        commitsBefore = store->CommitCount();
        changer->RequestedToLoadNewScene().Subscribe([&](const Core::SceneData&)
                                                     { seen.raidsLoadingAtRequest = Raids().IsLoadingScene(); });
        // The ads pointer is copied because it is a local of the outer callback, which has
        // returned by the time a load starts. The rest is captured by reference from the test
        // body, which is still running.
        changer->StartedLoadingScene().Subscribe(
            [&, ads](const Core::SceneData&)
            {
                seen.interstitialPausedAtStart = ads->GetInterstitialPlayer()->SceneChangeRunning();
                seen.storeWrittenAtStart = store->CommitCount() > commitsBefore;
            });
        changer->SceneLoaded().Subscribe(
            [&](const Core::SceneData&)
            {
                for (const std::string& context : QuorvaneTests::SentContexts(t, "ftue_analytics"))
                    seen.firstLevelEventAtLoad |= context == "first_level_loaded";
                seen.raidsLoadingAtLoad = Raids().IsLoadingScene();
            });
    };
    StartBoot("Sandbox2", "Sandbox");
    auto* changer = ProjectServices::GetService<Core::ISceneChanger>();
    // Both conditions are needed: the changer may not be loading yet while "Boot" is still the
    // active scene, and a load may still be finishing once the name has changed.
    for (int frame = 0; frame < 600 && (changer->IsLoadingScene() || t->Scenes().ActiveSceneName() == "Boot"); ++frame)
        t.Step();
    ASSERT_EQ(t->Scenes().ActiveSceneName(), "Sandbox2") << t.DumpLogs();
    EXPECT_TRUE(seen.raidsLoadingAtRequest) << "raids stop advancing at the request";
    EXPECT_TRUE(seen.interstitialPausedAtStart);
    EXPECT_TRUE(seen.storeWrittenAtStart) << "the save system writes as the load starts";
    EXPECT_TRUE(seen.firstLevelEventAtLoad);
    EXPECT_FALSE(seen.raidsLoadingAtLoad);
    EXPECT_TRUE(Global().GetBool("first_level_loaded", false));
}

TEST_F(BootFixture, ARunStartedInAGameplaySceneBindsTheProjectServicesThere)
{
    // The scene has the project locator but no list of start steps, so the services are bound and
    // nothing asks for another scene.
    t.LoadSceneFromJson(R"({"objects": [
      {"name": "SceneStarter", "components": [{"type": "SceneStarter", "fields": {
        "_projectServices": {"ref": "projectServices"}}}]},
      {"name": "ProjectServices", "id": "projectServices", "prefab": {"prefab": "Boot/ProjectServices"}}]})",
                        "Sandbox", "Sandbox.json");
    auto* changer = ProjectServices::GetService<Core::ISceneChanger>();
    ASSERT_NE(changer, nullptr) << t.DumpLogs();
    ASSERT_TRUE(changer->CurrentScene());
    EXPECT_EQ(changer->CurrentScene()->SceneName(), "Sandbox");
    EXPECT_FALSE(changer->PreviousScene());
    EXPECT_FALSE(changer->IsLoadingScene()) << "no boot step, no first-scene request";
    auto* saves = ProjectServices::GetService<Core::SaveLoad::ISaveLoadSystem>();
    saves->SceneScope().SaveInt("visits", 1);
    // Writes at once, so the key can be looked up in the store without waiting for a scene change
    // or a quit.
    saves->ForceSave();
    auto store = std::dynamic_pointer_cast<engine::MemoryPrefsBackend>(t.PrefsBackend());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->Entries().contains("SBX_INT_DATA")) << "the scene scope is the scene's own";
    t.Step(10);
    EXPECT_EQ(t->Scenes().ActiveSceneName(), "Sandbox");
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
