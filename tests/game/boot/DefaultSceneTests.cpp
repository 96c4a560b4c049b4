/*
 * Starts the gameplay scene through the fixture and checks what its bootstrap leaves behind:
 * logged steps, the hero's place and settings, the list of resource kinds, and the registered
 * services. A test first fills a settings object or takes the defaults, then starts the scene
 * directly or enters it from another one, and only then reads results through the bootstrap on the
 * "Level" root. Step order is judged purely from log messages, so their wording is part of what is
 * tested. Tests that start the scene in a loop clear the logs before each start and unload the
 * scenes after it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialize/AssetDatabase.h"
#include "game/boot/DefaultSceneBootstrap.h"
#include "game/characters/Characters/Contracts/ICharactersCreator.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/characters/Player/Contracts/IPlayerProvider.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/core/Audio/AmbientSFX.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/Camera/Contracts/ICameraTargetHighlighter.h"
#include "game/core/Camera/Contracts/IMainCameraProvider.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/VFX/Contracts/IInstancedParticlesPlayer.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/PickUps/Contracts/IPickUpsCreator.h"
#include "game/economy/WorldResources/AllGameWorldResources.h"
#include "game/economy/WorldResources/Contracts/IWorldResourceCreator.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Cutscenes/Contracts/ITimelineCutscenesPlayer.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Weather/Contracts/ILevelWeather.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/SpeechBubbles/Contracts/ISpeechBubbleCreator.h"
#include "game/ui/WorldWidgets/Contracts/IWorldPopUpCreator.h"
#include "tests/game/boot/DefaultSceneFixture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Quorvane;
using Core::ProjectServices;
using engine::LogLevel;
using QuorvaneTests::DefaultSceneFixture;
using QuorvaneTests::GameplaySceneSettings;

namespace
{

// Looks the component up afresh on each call, so a scene with a "Level" root must already be
// started. The returned reference belongs to that scene and must not be kept past UnloadAll.
Boot::DefaultSceneBootstrap& Bootstrap(engine::testing::TestEngine& t)
{
    engine::GameObject* level = t->Scenes().ActiveScene()->FindRoot("Level");
    EXPECT_NE(level, nullptr);
    return *level->GetComponent<Boot::DefaultSceneBootstrap>();
}

// Reduces the log to the bootstrap's own steps in the order they were logged:
// "DefaultSceneBootstrap Construct: LevelWeather" becomes "Construct: LevelWeather". Missing-field
// errors begin with the same prefix, so it matters that only entries of Message level are read
// here.
std::vector<std::string> BootstrapSteps(const engine::testing::TestEngine& t)
{
    std::vector<std::string> steps;
    const std::string prefix = "DefaultSceneBootstrap ";
    // Searching backwards from position 0 can match only at the very start, so a message that
    // merely mentions the bootstrap further in is left out.
    for (const std::string& message : t.Messages(LogLevel::Message))
        if (message.rfind(prefix, 0) == 0)
            steps.push_back(message.substr(prefix.size()));
    return steps;
}

// The two phases have different orders. LevelCharacters, for instance, is constructed before
// LevelProgression and LevelWorldJobs but initialised after both. Some names appear in one phase
// only: IGlobalMap is just constructed, InputCanvas just initialised. A new step in the bootstrap
// needs its line here, in its exact place.
TEST_F(DefaultSceneFixture, ConstructsEveryLevelObjectThenInitialisesThemInOrder)
{
    StartDirectly();
    const std::vector<std::string> expected{
        "Construct: PoolWorldResourceCreator",
        "Construct: MainMetaStorage",
        "Construct: ArrowCreatorPooled",
        "Construct: DefaultCharactersCreator",
        "Construct: LevelCharacters",
        "Construct: LevelProgression",
        "Construct: LevelWorldJobs",
        "Construct: PlayerJoystickInput",
        "Construct: ArrowPathVisualization",
        "Construct: ArrowsToLevelProgression",
        "Construct: NextTargetHighlighter",
        "Construct: CharactersCombatPopUps",
        "Construct: SpeechBubblesCreatorPooled",
        "Construct: PickUpsCreator",
        "Construct: DefaultTimelineCutscenesPlayer",
        "Construct: LevelWeather",
        "Construct: GameInterstitialAdsPlayer",
        "Construct: JoystickTutorial",
        "Construct: IGlobalAudioPlayer",
        "Construct: IGlobalMap",
        "Initialize: GlobalInstancedParticlesPlayer",
        "Initialize: LevelWeather",
        "Initialize: InputCanvas",
        "Initialize: CameraController",
        "Initialize: MainMetaStorage",
        "Initialize: PoolWorldResourceCreator",
        "Initialize: ArrowCreatorPooled",
        "Initialize: LevelRestPoints",
        "Initialize: LevelProgression",
        "Initialize: LevelWorldJobs",
        "Initialize: LevelCharacters",
        "Initialize: SpeechBubblesCreatorPooled",
        "Initialize: WorldPopUpCreator",
        "Initialize: PickUpsCreator",
        "Initialize: PlayerJoystickInput",
        "Initialize: DefaultTimelineCutscenesPlayer",
        "Initialize: LoadAndActivateProgression",
        "Initialize: LoadAndTryStartCraftBenches",
        "Initialize: NextTargetHighlighter",
        "Initialize: ArrowPathVisualization",
        "Initialize: ArrowsToLevelProgression",
        "Initialize: CharactersCombatPopUps",
        "Initialize: JoystickTutorial",
        "Initialize: GameInterstitialAdsPlayer",
    };
    // Whole lists are compared, so an extra, missing, repeated or moved step fails the test, and
    // the logs are printed to show which.
    EXPECT_EQ(BootstrapSteps(t), expected) << t.DumpLogs();
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
    // Runs the scene on after its start, to catch errors that come up only once the objects
    // update. The logs are not cleared in between, so the second count covers the start as well.
    t.Step(30);
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

TEST_F(DefaultSceneFixture, AMissingReferenceIsNamedBeforeAnythingIsConstructed)
{
    struct Case
    {
        const char* field;
        const char* error;
    };
    // The hero is the level binder's to hand over first, so it names him there.
    for (const Case& c :
         {Case{"_levelWeather", "DefaultSceneBootstrap 'Level' has no _levelWeather"},
          Case{"_inputCanvasTemplate", "DefaultSceneBootstrap 'Level' has no _inputCanvasTemplate"},
          Case{"_gameInterstitialAdsPlayer", "DefaultSceneBootstrap 'Level' has no _gameInterstitialAdsPlayer"},
          Case{"_player", "DefaultSceneLevelBinder 'LevelServices' has no _player on its _defaultBootstrap"}})
    {
        SCOPED_TRACE(c.field);
        // Without this, errors and steps from the previous case would still be in the log and
        // could satisfy or spoil the checks below.
        t.Logs().Clear();
        GameplaySceneSettings settings;
        settings.missingBootstrapField = c.field;
        // The failure has to leave the start as an exception as well as a log entry; a bootstrap
        // that only logged the missing field and carried on would fail here.
        EXPECT_THROW(StartDirectly(settings), std::logic_error);
        EXPECT_TRUE(t.HasLog(LogLevel::Error, c.error)) << t.DumpLogs();
        // The error just checked starts with the bootstrap's prefix in three of the four cases,
        // yet it doesn't count as a step because it is logged at Error level.
        EXPECT_TRUE(BootstrapSteps(t).empty()) << "nothing constructed";
        // The next case starts the scene again, so whatever the failed start left loaded has to go
        // first.
        t->Scenes().UnloadAll();
    }
}

struct SpawnCase
{
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // The run's first scene, which the hero leaves for the test scene.
    const char* from;
    // Which exit of the `from` scene the hero takes; it is matched against the exits that the
    // spawn points list for that scene.
    int exitIndex;
    // Where the scene's one progression step stands, or none.
    const char* stepPosition;
    // The x alone tells the spawn points apart: the cases expect -10, 0, 10, 20 and 30, all with z
    // at 0.
    float expectedX;
};

class SpawnTest : public DefaultSceneFixture, public ::testing::WithParamInterface<SpawnCase>
{
};

TEST_P(SpawnTest, TheHeroStartsAtTheSpawnPointForWhereHeCameFrom)
{
    const SpawnCase& c = GetParam();
    GameplaySceneSettings settings;
    // A std::string must not be built from a null pointer, so "no step" is passed on as an empty
    // string.
    settings.stepPosition = c.stepPosition ? c.stepPosition : "";
    // An assertion that ends the test, because the lookups below need the scene to have been
    // entered.
    ASSERT_TRUE(EnterFrom(c.from, c.exitIndex, settings)) << t.DumpLogs();
    auto* player = Bootstrap(t).Player();
    ASSERT_NE(player, nullptr);
    // The tolerance absorbs small float differences and is far below the 10 units between
    // neighbouring points, so a wrong point can't pass.
    EXPECT_NEAR(player->Position().x, c.expectedX, 0.05f) << t.DumpLogs();
    EXPECT_NEAR(player->Position().z, 0.0f, 0.05f);
}

// With the step at x -8, the point at -10 is 2 away and the default at 0 is 8 away, so -10 wins.
// In the last case the step is at -8 again, but the hero comes from a scene that has points of its
// own, so he starts at 10 although -10 is nearer to the step. The order in which the scene lists
// its points decides ties, so reordering them can change these results.
INSTANTIATE_TEST_SUITE_P(
    Scene, SpawnTest,
    ::testing::Values(SpawnCase{"ExactExit", "Sandbox", 3, nullptr, 20.0f},
                      // Exits 1 and 3 for exit 2: the lowest.
                      SpawnCase{"NoExactExitTakesTheLowest", "Sandbox", 2, nullptr, 10.0f},
                      SpawnCase{"EqualExitsTakeTheEarlierListed", "SandboxFade", 2, nullptr, 30.0f},
                      // The first scene after boot: the gameplay scenes list no point for the boot scene.
                      SpawnCase{"AfterBootWithoutAStepTakesTheDefault", "Boot", 0, nullptr, 0.0f},
                      SpawnCase{"AfterBootTakesThePointClosestToTheStep", "Boot", 0, "[-8, 0, 0]", -10.0f},
                      // 5 from x 10 and from x 20: the earlier listed (x 20) wins the tie.
                      SpawnCase{"AClosestTieGoesToTheEarlierListed", "Boot", 0, "[15, 0, 0]", 20.0f},
                      SpawnCase{"ASceneWithPointsForItStillWinsOverTheStep", "Sandbox", 1, "[-8, 0, 0]", 10.0f}),
    [](const ::testing::TestParamInfo<SpawnCase>& info) { return std::string(info.param.name); });

TEST_F(DefaultSceneFixture, SceneResourceKindsAreEachListedOnceInCatalogueOrder)
{
    const auto& catalogue =
        *engine::AssetDatabase::Current().Load<WorldResources::AllGameWorldResources>("economy/AllGameWorldResources");
    // Holds the asset pointers themselves, so the comparison below is by identity and position,
    // not by name.
    std::vector<const WorldResources::WorldResourceType*> expected;
    for (const auto& kind : catalogue.AllResourcesAsSpan())
        expected.push_back(kind.Get());
    // If the catalogue were empty, two empty lists would compare equal and the test would prove
    // nothing.
    ASSERT_FALSE(expected.empty());

    // With "null" the scene still has to list the full catalogue, so naming the catalogue again as
    // the additional resources offers nothing but duplicates. Both runs must therefore give the
    // same list, with each kind kept once and the order unchanged.
    for (const char* additional : {R"({"asset": "economy/AllGameWorldResources"})", "null"})
    {
        SCOPED_TRACE(additional);
        t.Logs().Clear();
        GameplaySceneSettings settings;
        settings.additionalResources = additional;
        StartDirectly(settings);
        std::vector<const WorldResources::WorldResourceType*> kinds;
        for (const auto& kind : Bootstrap(t).SceneResources())
            kinds.push_back(kind.Get());
        EXPECT_EQ(kinds, expected);
        EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
        t->Scenes().UnloadAll();
    }
}

TEST_F(DefaultSceneFixture, TheScenesSprintSwitchAndHandCapacityApplyToTheHero)
{
    GameplaySceneSettings settings;
    settings.sprint = false;
    settings.maxItemsInHand = 5;
    StartDirectly(settings);
    Characters::Player* player = Bootstrap(t).Player();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->Movement()->CanSpring());
    // Ends the test if the hero has no holder, since the next line dereferences it.
    ASSERT_NE(player->FindResourcesHolder(), nullptr);
    EXPECT_EQ(player->FindResourcesHolder()->MaxResourcesCount(), 5);
}

TEST_F(DefaultSceneFixture, EverySceneStartAsksForTheLocationChangedInterstitialAndStartsItsMusic)
{
    StartDirectly();
    // The list of requests is read from the concrete class, not the interface. The cast is
    // unchecked and relies on this class being the one registered for IGameAds; a null service
    // stays null through it, so the assertion below still works.
    auto* ads = static_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
        ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
    ASSERT_NE(ads, nullptr);
    // Comparing the whole list also shows that the start asks exactly once and for nothing else.
    EXPECT_EQ(ads->RequestedInterstitials(), std::vector<std::string>{"int_location_changed"});
    auto* ambient = static_cast<Audio::AmbientSFX*>(ProjectServices::GetService<Audio::IAmbientSFXPlayer>());
    ASSERT_NE(ambient, nullptr);
    EXPECT_EQ(ambient->CurrentMusicType(), Audio::MusicType::CityCalm);
}

} // namespace

namespace
{

// Where the bootstrap has an accessor for the object, the service must be that very instance,
// since a second copy would have its own state. For the others the test asks only that something
// is registered.
TEST_F(DefaultSceneFixture, TheLevelBinderRegistersTheScenesServicesAndHandsOverTheHero)
{
    StartDirectly();
    using Core::LevelServices;
    // The hero is registered through a provider rather than directly, so the check goes one call
    // further to reach him.
    auto* provider = LevelServices::GetService<Characters::IPlayerProvider>();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->GetPlayer(), Bootstrap(t).Player());
    EXPECT_EQ(LevelServices::GetService<CameraStuff::ICameraController>(), Bootstrap(t).MainCameraController());
    EXPECT_NE(LevelServices::GetService<CameraStuff::IMainCameraProvider>(), nullptr);
    EXPECT_EQ(LevelServices::GetService<Characters::IPlayerInput>(), Bootstrap(t).JoystickInput());
    EXPECT_NE(LevelServices::GetService<MetaStorages::IMainMetaStorage>(), nullptr);
    EXPECT_NE(LevelServices::GetService<WorldResources::IWorldResourceCreator>(), nullptr);
    EXPECT_EQ(LevelServices::GetService<VFX::IInstancedParticlesPlayer>(), Bootstrap(t).ParticlesPlayer());
    EXPECT_EQ(LevelServices::GetService<Characters::ICharactersCreator>(), Bootstrap(t).CharactersCreator());
    EXPECT_NE(LevelServices::GetService<UI::IWorldPopUpCreator>(), nullptr);
    EXPECT_EQ(LevelServices::GetService<UI::SpeechBubbles::ISpeechBubbleCreator>(),
              Bootstrap(t).SpeechBubblesCreator());
    EXPECT_NE(LevelServices::GetService<Environment::PickUps::IPickUpsCreator>(), nullptr);
    EXPECT_EQ(LevelServices::GetService<CameraStuff::ICameraTargetHighlighter>(), Bootstrap(t).NextTargetHighlighter());
    EXPECT_EQ(LevelServices::GetService<Level::Weather::ILevelWeather>(), Bootstrap(t).LevelWeather());
    EXPECT_EQ(LevelServices::GetService<Level::TimelineCutscenes::ITimelineCutscenesPlayer>(),
              Bootstrap(t).TimelineCutscenesPlayer());
    EXPECT_EQ(LevelServices::GetService<Progression::LevelProgression>(), Bootstrap(t).LevelProgression());
    EXPECT_EQ(LevelServices::GetService<UI::MainCanvas>(), Bootstrap(t).MainCanvas());
    EXPECT_EQ(LevelServices::GetService<Environment::PointingArrows::ArrowPathVisualization>(),
              Bootstrap(t).ArrowPathVisualization());
    EXPECT_EQ(LevelServices::GetService<Environment::PointingArrows::ArrowsToLevelProgression>(),
              Bootstrap(t).ArrowsToLevelProgression());
    // A service can be registered and the start still log an error, so the log is checked as well.
    EXPECT_EQ(t.CountLogs(LogLevel::Error), 0) << t.DumpLogs();
}

} // namespace
