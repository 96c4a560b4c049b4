// The world map's autoplays from content, as the app runs them after "main-city-road" over one data folder: the
// road through the map into RaidCamp and back (each stage checked here as the road reaches it), the view that
// stops with the map open for a screenshot, and the map's frames with three raids' icons on their way, which
// allocate nothing.

#include "ContentFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "game/characters/Player/Contracts/IPlayerInput.h"
#include "game/combat/GlobalMap/GlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Roads/GlobalMapRoads.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Camera/Contracts/ICameraController.h"
#include "game/core/SaveLoad/Contracts/ISaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/level/Arrows/Contracts/PointsPath.h"
#include "game/sdk/Ads/Contracts/IGameAds.h"
#include "game/sdk/Ads/VandrelAds.h"
#include "game/tools/Autoplay/AutoplayDirector.h"
#include "game/tools/Autoplay/AutoplayRegistry.h"
#include "game/tools/Autoplay/MapAutoplays.h"
#include "game/ui/CharacterUI/Contracts/OpenGlobalMapButton.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "tests/support/MainCityOpeningDone.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaneTests
{
namespace
{
using namespace Quorvane;
using Combat::Raid::ActiveRaidData;
using Core::Raids::GlobalGameRaidsPlayer;
using Core::Raids::StaticRaidData;
using Tools::Autoplay::AutoplayDirector;
using Tools::Autoplay::AutoplayRegistry;
using Tools::Autoplay::MapAutoplays;

// Two minutes of game time: the road's own time-outs end it long before.
constexpr int MaxFrames = 120 * 60;

// Plays autoplays over one stored game, frame by frame, and checks the game's state between their
// steps. A test starts the game, gets a director from the registry and steps until a named step
// begins; the helpers then read the map, the raids and the screen. PlayTheCityRoad starts and
// stops a run of its own, so Start must be called again after it, and its progress reaches the
// next run through the store. The helpers look things up anew on each call, because scenes and
// whole runs change in the middle of a test.
class MapRoadTest : public StoredGameFixture
{
protected:
    MapRoadTest() : StoredGameFixture(MapAutoplays::SceneName) {}

    Map::GlobalMap& Map()
    {
        // The service is asked for by its interface, then cast, because the tests also need the
        // concrete map's visual and camera.
        auto* map = dynamic_cast<Map::GlobalMap*>(Core::ProjectServices::GetService<Map::IGlobalMap>());
        EXPECT_NE(map, nullptr);
        return *map;
    }
    GlobalGameRaidsPlayer& Raids() { return *Core::ProjectServices::GetService<GlobalGameRaidsPlayer>(); }
    // Null while the map has no visual yet, and also when the visual holds no roads, so callers
    // check the result before use.
    const Map::Roads::GlobalMapRoads* Roads()
    {
        return Map().Visual() ? Map().Visual()->GetGameObject().GetComponentInChildren<Map::Roads::GlobalMapRoads>(true)
                              : nullptr;
    }
    StaticRaidData& Raid(const char* asset)
    {
        StaticRaidData* raid = engine::AssetDatabase::Current().Load<StaticRaidData>(asset).Get();
        EXPECT_NE(raid, nullptr) << asset;
        return *raid;
    }

    Core::Raids::StaticRaidGroupData& Group(const char* asset)
    {
        auto* group = engine::AssetDatabase::Current().Load<Core::Raids::StaticRaidGroupData>(asset).Get();
        EXPECT_NE(group, nullptr) << asset;
        return *group;
    }
    // Takes the first map screen found under the active scene's roots. The pointer belongs to that
    // scene, so it must not be kept across a scene change or a restart.
    UI::Map::GlobalMapUI* Screen()
    {
        for (engine::GameObject* root : (*t)->Scenes().ActiveScene()->RootGameObjects())
            if (auto* screen = root->GetComponentInChildren<UI::Map::GlobalMapUI>(true))
                return screen;
        return nullptr;
    }

    // The shown icon of the running raid of that data; null when there is none.
    const Map::GlobalMapSquadIcon* IconOf(StaticRaidData& raid)
    {
        // Icons are matched by the running raid, not by its static data, because several running
        // raids may share the same data: the steady-frames test below starts RaidCamp twice.
        ActiveRaidData* running = nullptr;
        const Map::Roads::GlobalMapRoads* roads = Roads();
        if (!roads || !Raids().HasActiveRaid(raid, running))
            return nullptr;
        for (const auto& icon : roads->Icons().ActiveIcons())
            if (icon && icon->Raid() == running)
                return icon.Get();
        return nullptr;
    }

    // Whether the route passes the map point of that name (one of the points of the map object).
    bool PassesBy(const Environment::PointingArrows::PointsPath& path, const char* point)
    {
        // The points are found by their object names under the map's visual, so renaming one in
        // content has to be followed in the tests.
        const engine::Transform* found = Map().Visual()->GetTransform().Find(point);
        if (!found)
        {
            // A missing point is reported by itself; with the false result alone it would look
            // like a route that goes elsewhere.
            ADD_FAILURE() << "no map point " << point;
            return false;
        }
        // Only the route's own points are compared, in world space: one 0.04 away from the map
        // point counts, one 0.05 away or more does not. A straight stretch that crosses the map
        // point without a path point there is not a match.
        for (int i = 0; i < path.PointsCount(); ++i)
            if (engine::Vec::Distance(path[i], found->Position()) < 0.05f)
                return true;
        return false;
    }

    // The HUD's map button is there and shown.
    bool MapButtonShown()
    {
        for (engine::GameObject* root : (*t)->Scenes().ActiveScene()->RootGameObjects())
            if (auto* holder = root->GetComponentInChildren<UI::CharacterUI::OpenGlobalMapButton>(true))
            {
                // The first holder found decides the answer. The button is searched for apart from
                // its visibility, so a hidden button and a missing one both give false.
                const auto* button = holder->GetGameObject().GetComponentInChildren<engine::Button>(true);
                return button && button->GetGameObject().ActiveInHierarchy();
            }
        return false;
    }

    // Plays "main-city-road" to its end and closes the game, as the first run of the app does.
    void PlayTheCityRoad()
    {
        // The assertion below leaves only this helper when it fails, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to end the test as well. The director's status is read before
        // Stop, while the run it belongs to is still there.
        Start();
        const AutoplayDirector& director = registry.Start(t->GetEngine(), "main-city-road");
        for (int frame = 0; frame < MaxFrames && !(*t)->QuitRequested(); ++frame)
            t->Step();
        ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t->DumpLogs();
        (*t)->NotifyQuit();
        Stop();
    }

    // Frames until the director starts the step of that name; false when it finished or stopped before.
    bool PlayUntil(const AutoplayDirector& director, std::string_view step)
    {
        for (int frame = 0; frame < MaxFrames && !(*t)->QuitRequested(); ++frame)
        {
            // The name is compared before a frame is stepped, so a step that is already current
            // returns at once and is not run past. Steps have to be asked for in the road's order,
            // since frames only go forward.
            if (director.CurrentStepName() == step)
                return true;
            t->Step();
        }
        // Covers a step reached by the very last frame. A finished director may still bear the
        // name of its last step, which must not count as reaching it.
        return director.CurrentStepName() == step && !director.IsFinished();
    }

    // Checks only that the director finished, not how: a time-out finishes it too, and one test
    // expects just that. Callers compare the exit status themselves.
    void PlayToTheEnd(const AutoplayDirector& director)
    {
        for (int frame = 0; frame < MaxFrames && !(*t)->QuitRequested(); ++frame)
            t->Step();
        EXPECT_TRUE(director.IsFinished());
    }

    // The map open as the player sees it: its camera the rig's, the joystick hidden, the hero's input blocked.
    void ExpectTheMapLive(const char* when)
    {
        // The helper is called at more than one stage of a road, so the trace adds the stage to
        // each failure message.
        SCOPED_TRACE(when);
        Map::GlobalMap& map = Map();
        EXPECT_TRUE(map.IsOpened());
        auto* rig = Core::LevelServices::GetServiceOrDefault<CameraStuff::ICameraController>();
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->CurrentCamera().Get(), map.MapCamera());
        auto* input = Core::LevelServices::GetServiceOrDefault<Characters::IPlayerInput>();
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->JoystickIsVisible());
        EXPECT_FALSE(input->InputIsEnabled());
        ASSERT_NE(map.Visual(), nullptr);
        EXPECT_TRUE(map.Visual()->GetGameObject().ActiveInHierarchy());
    }

    // One registry serves the whole test, both for the city's road and for the map autoplay in the
    // run after it.
    const AutoplayRegistry registry = AutoplayRegistry::WithGameAutoplays();
};

TEST_F(MapRoadTest, TheRaidRoadSendsTheHeroByTheMapIntoRaidCampAndBackToAnOpenMap)
{
    // Seeding comes before PlayTheCityRoad because that helper starts the game, which has to find
    // the opening already done.
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    ASSERT_NO_FATAL_FAILURE(PlayTheCityRoad());
    Start();
    EXPECT_FALSE(Map().AvailableForPlayer()) << "no raid done yet";
    // Copies what the checks need at the moment the raid starts, so nothing has to be read later
    // from a running raid that may have ended by then.
    struct Started
    {
        StaticRaidData* raid;
        bool hasPlayer;
        std::size_t members;
    };
    std::vector<Started> started;
    double startedAt = 0.0;
    // Subscribed in the second run, because the raids service of the city's run went with it, and
    // before the director starts, so that no raid start is missed.
    Raids().ActiveRaidStarted().Subscribe(
        [&started, &startedAt](ActiveRaidData& raid)
        {
            started.push_back({&raid.RaidToPlay(), raid.HasPlayer(), raid.RaidMembers().size()});
            startedAt = engine::Time::TimeSinceStartAsDouble();
        });
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "map-raid-road");

    ASSERT_TRUE(PlayUntil(director, "walk-into-the-map-zone")) << t->DumpLogs();
    EXPECT_EQ(Raids().CurrentMissionRaid(), &Raid("raids/RaidCamp"));
    EXPECT_FALSE(Map().IsOpened());

    // PlayUntil returns when a step becomes current, so each group of checks sees the outcome of
    // the steps before it: here the walk into the zone has opened the map, and the forest is not
    // tapped yet.
    ASSERT_TRUE(PlayUntil(director, "tap-the-forest")) << t->DumpLogs();
    ExpectTheMapLive("the hero in the zone");

    ASSERT_TRUE(PlayUntil(director, "enter-raid-camp")) << t->DumpLogs();
    UI::Map::GlobalMapUI* screen = Screen();
    ASSERT_NE(screen, nullptr);
    const auto& selection = *screen->RaidSelectionDisplay();
    EXPECT_TRUE(selection.IsOpened());
    EXPECT_EQ(selection.CurrentRaidsData(), &Group("raids/Forest"));
    ASSERT_FALSE(selection.VisibleRaidDisplays().empty());
    const UI::Map::RaidSelection::RaidInfoDisplay& row = *selection.VisibleRaidDisplays().front();
    // Raids are compared by address, which relies on the asset database giving the same object for
    // the same path each time.
    EXPECT_EQ(row.RaidData(), &Raid("raids/RaidCamp"));
    EXPECT_EQ(row.Status(), UI::Map::RaidSelection::RaidStatus::NextTarget);

    ASSERT_TRUE(PlayUntil(director, "start-the-raid")) << t->DumpLogs();
    const UI::Map::RaidSetupDisplay& setup = *screen->RaidSetupDisplay();
    EXPECT_TRUE(setup.IsOpened());
    EXPECT_FALSE(selection.IsOpened());
    EXPECT_EQ(setup.RaidData(), &Raid("raids/RaidCamp"));
    ASSERT_NE(setup.PlayerButton(), nullptr);
    EXPECT_EQ(setup.PlayerButton()->CurrentState(), UI::Map::RaidSoldierPreviewButton::WarriorButtonState::Selected);
    EXPECT_TRUE(started.empty()) << "nothing starts before the start button";

    ASSERT_TRUE(PlayUntil(director, "the-icon-runs-city-sandbox-forest")) << t->DumpLogs();
    // The count is asserted first because the next lines index the first entry.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].raid, &Raid("raids/RaidCamp"));
    EXPECT_TRUE(started[0].hasPlayer);
    // The hero is told by the flag alone and is not counted among the members, so a raid with just
    // the hero has none.
    EXPECT_EQ(started[0].members, 0u);

    ASSERT_TRUE(PlayUntil(director, "tap-the-icon")) << t->DumpLogs();
    const Map::GlobalMapSquadIcon* icon = IconOf(Raid("raids/RaidCamp"));
    ASSERT_NE(icon, nullptr);
    // These three checks tell which points the route touches, not in what order it does so.
    EXPECT_TRUE(PassesBy(icon->PathToFollow(), "MainCity")) << "from the city";
    EXPECT_TRUE(PassesBy(icon->PathToFollow(), "Sandbox")) << "by the Sandbox (3 + 4 < 8)";
    EXPECT_TRUE(PassesBy(icon->PathToFollow(), "Forest")) << "to the Forest";

    ASSERT_TRUE(PlayUntil(director, "skip-the-way")) << t->DumpLogs();
    ExpectTheMapLive("the progress shown");
    ActiveRaidData* running = nullptr;
    ASSERT_TRUE(Raids().HasActiveRaid(Raid("raids/RaidCamp"), running));
    // The way takes 15 s, so a smaller passed time proves the raid is still under way and there is
    // something left to skip.
    EXPECT_LT(running->TotalPassedTime(), 15.0f);

    ASSERT_TRUE(PlayUntil(director, "start-RaidCamp")) << t->DumpLogs();
    auto* ads = dynamic_cast<Core::AnalyticsAndAdvertisement::VandrelAds*>(
        Core::ProjectServices::GetService<Core::AnalyticsAndAdvertisement::IGameAds>());
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->AdsCheatEnabled()) << "the stand-in granted the skip only";
    // The step's start comes before the scene change, so up to 600 more frames are given, ten
    // seconds at 60 frames a second. The loop ends as soon as the raid scene is active.
    for (int frame = 0; frame < 600 && (*t)->Scenes().ActiveSceneName() != MapAutoplays::RaidSceneName; ++frame)
        t->Step();
    EXPECT_EQ((*t)->Scenes().ActiveSceneName(), MapAutoplays::RaidSceneName);
    // Measured on the game clock from the raid's start event: a start at 40 s and an arrival at 46
    // s give 6, while walking the whole way could not give less than 15.
    EXPECT_LT(engine::Time::TimeSinceStartAsDouble() - startedAt, 15.0)
        << "the skip, not the way's 15 s, brings the hero there";
    PlayToTheEnd(director);
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t->DumpLogs();
    EXPECT_EQ((*t)->Scenes().ActiveSceneName(), MapAutoplays::SceneName);
    EXPECT_TRUE(Map().AvailableForPlayer());
    EXPECT_EQ(Raids().GetCompletedRaidsCount(&Raid("raids/RaidCamp")), 1);
    EXPECT_TRUE(MapButtonShown());
    // The saved text is searched for this exact piece, so the order of the two fields and the lack
    // of spaces matter as much as the value.
    EXPECT_NE(Entry("GLOBAL_BOOL_DATA").find(R"({"Key":"global_map_available","Value":true})"), std::string::npos)
        << Entry("GLOBAL_BOOL_DATA");

    // The next start of the game finds the map available.
    Restart();
    // A few frames let the new run come up before it is asked. Pointers taken before the restart,
    // such as the screen and the icon, belong to the ended run and are not used from here on.
    t->Step(5);
    EXPECT_TRUE(Map().AvailableForPlayer());
    EXPECT_TRUE(MapButtonShown());
}

TEST_F(MapRoadTest, TheViewStopsWithTheMapOpenAndTheIconFiveSecondsOnItsWay)
{
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    ASSERT_NO_FATAL_FAILURE(PlayTheCityRoad());
    Start();
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "map-view");
    PlayToTheEnd(director);
    ASSERT_EQ(director.ExitStatus(), AutoplayDirector::Succeeded) << t->DumpLogs();

    ExpectTheMapLive("at the end of the view");
    ActiveRaidData* running = nullptr;
    ASSERT_TRUE(Raids().HasActiveRaid(Raid("raids/RaidCamp"), running));
    // The raid's passed time must lie in the one second after the view's mark: with a mark of 5 s,
    // 5.0 and 5.9 pass and 6.0 fails.
    EXPECT_GE(running->TotalPassedTime(), MapAutoplays::ViewAfterStart);
    EXPECT_LT(running->TotalPassedTime(), MapAutoplays::ViewAfterStart + 1.0f);
    const Map::Roads::GlobalMapRoads* roads = Roads();
    ASSERT_NE(roads, nullptr);
    ASSERT_EQ(roads->Icons().ActiveIcons().size(), 1u);
    const Map::GlobalMapSquadIcon& icon = *roads->Icons().ActiveIcons().front();
    EXPECT_TRUE(icon.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(icon.IsTimeLeftShown());
    // The label must agree with the raid's own clock: after 5.2 s of the 15 s way it should read
    // about 9.8.
    EXPECT_NEAR(icon.TimeLeft(), 15.0f - running->TotalPassedTime(), 0.1f);
    ASSERT_EQ(roads->Icons().ActiveLines().size(), 1u);
    EXPECT_TRUE(roads->Icons().ActiveLines().front()->GetGameObject().ActiveInHierarchy());
}

// Without the city's road the quarry still waits: the raid step is not the current one, and the road says so.
TEST_F(MapRoadTest, TheRaidRoadOverAFreshStoreStopsAtTheMissionNamingIt)
{
    Start();
    const AutoplayDirector& director = registry.Start(t->GetEngine(), "map-raid-road");
    // Neither the seed nor the city's road came before, so the road waits for a mission that never
    // becomes current. The director ends by its own time-out and keeps the name of the step it was
    // stuck on.
    PlayToTheEnd(director);
    EXPECT_EQ(director.ExitStatus(), AutoplayDirector::TimedOut);
    EXPECT_EQ(director.CurrentStepName(), "raid-camp-is-the-mission");
    EXPECT_FALSE(Map().IsOpened());
}

// Three raids without the hero on their ways, the map open: the icons move and the labels count down each frame,
// and no frame allocates (frames in which the save system writes are left out, as in every steady-frames test).
TEST_F(MapRoadTest, FramesWithTheMapOpenAndThreeIconsMovingAllocateNothing)
{
    QuorvaneTests::SeedTheMainCityOpeningDone(*store);
    Start();
    t->Step(60);
    // The map is opened directly, without a walk into the zone, as only its frames matter here.
    Map().ActivateMap();
    ASSERT_TRUE(Map().IsOpened());
    // The starts are half a second apart, so the icons are at different stages of their ways.
    // RaidCamp is started twice on purpose: each running raid gets an icon of its own.
    Raids().StartNewRaid(Raid("raids/RaidCamp"), false, {});
    t->Step(30);
    Raids().StartNewRaid(Raid("raids/RaidWatchtower"), false, {});
    t->Step(30);
    Raids().StartNewRaid(Raid("raids/RaidCamp"), false, {});
    t->Step(60);

    const Map::Roads::GlobalMapRoads* roads = Roads();
    ASSERT_NE(roads, nullptr);
    ASSERT_EQ(roads->Icons().ActiveIcons().size(), 3u);
    std::vector<engine::Vector3> before;
    for (const auto& icon : roads->Icons().ActiveIcons())
        before.push_back(icon->GetTransform().Position());

    const SteadyFrames frames = StepSteadyFrames(240);
    // Frames with a save in them are not measured, so a floor is needed: without it a run that
    // measured nothing would pass as free of allocations.
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "");

    ASSERT_TRUE(Map().IsOpened());
    // Checked again before the loop indexes the icons by the old positions. The pairing by index
    // relies on the icons keeping their order while they move.
    ASSERT_EQ(roads->Icons().ActiveIcons().size(), 3u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_GT(engine::Vec::Distance(roads->Icons().ActiveIcons()[i]->GetTransform().Position(), before[i]), 0.0f)
            << "icon " << i << " moved on";
}

} // namespace
} // namespace QuorvaneTests
