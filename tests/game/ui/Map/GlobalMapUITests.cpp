// The map screen over the game's map and raids service: its windows start closed, the map's requests open the
// selection or, for a raid, the setup or the progress window, the return of the shown raid closes the progress
// window while another raid's return keeps it, the open window is found by priority, closing the map closes the
// window it opened, and the screen lets the map and the raids go when it is destroyed.

#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapLoadScenePoint.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/core/SceneChanger/Contracts/SceneData.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "tests/game/ui/Map/MapScreenFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{

using Quorvane::Core::Raids::StaticRaidGroupData;
using Quorvane::UI::BaseDisplayWindow;

class GlobalMapUITest : public MapScreenFixture
{
protected:
    GlobalMapUITest()
    {
        Start();
        StartScreen();
        setup = mapScreen->RaidSetupDisplay();
        selection = mapScreen->RaidSelectionDisplay();
    }

    Quorvane::UI::Map::RaidSetupDisplay* setup = nullptr;
    Quorvane::UI::Map::RaidSelection::RaidSelectionDisplay* selection = nullptr;
};

TEST_F(GlobalMapUITest, TheWindowsStartClosedAndTheOpenOneIsFoundBySetupThenSelectionThenProgress)
{
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(selection, nullptr);
    EXPECT_FALSE(setup->IsOpened());
    EXPECT_FALSE(selection->IsOpened());
    EXPECT_FALSE(progress->IsOpened());
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), nullptr);

    progress->ShowImmediate();
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), progress);
    selection->ShowImmediate();
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), selection);
    setup->ShowImmediate();
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), setup);
    setup->HideImmediate();
    selection->HideImmediate();
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), progress);
}

TEST_F(GlobalMapUITest, ARunningRaidOpensItsProgressAndNeverTheSetupARaidNotRunningTheSetup)
{
    StaticRaidData& camp = Raid();
    StaticRaidData& watchtower = Raid("raids/RaidWatchtower");
    RaidsService().StartNewRaid(camp, false, {});
    ActiveRaidData& latest = RaidsService().StartNewRaid(camp, false, {});

    mapScreen->ShowRaidSetupOrProgress(camp);
    EXPECT_TRUE(progress->IsOpened());
    EXPECT_EQ(progress->CurrentRaid(), &latest) << "the newest running raid of that data";
    EXPECT_FALSE(setup->IsOpened());

    mapScreen->ShowRaidSetupOrProgress(watchtower);
    EXPECT_TRUE(setup->IsOpened());
    EXPECT_EQ(setup->RaidData(), &watchtower);
}

TEST_F(GlobalMapUITest, TheMapsRequestsOpenTheSelectionAndTheProgress)
{
    StaticRaidData& camp = Raid();
    StaticRaidGroupData group;
    SetField(group, "_raids", std::vector<engine::Ref<StaticRaidData>>{engine::Ref<StaticRaidData>(camp)});

    Map().RequestStartRaid(group);
    EXPECT_TRUE(selection->IsOpened());
    EXPECT_EQ(selection->CurrentRaidsData(), &group);

    ActiveRaidData& running = RaidsService().StartNewRaid(camp, false, {});
    Map().RequestShowRaidProgress(camp);
    EXPECT_TRUE(progress->IsOpened());
    EXPECT_EQ(progress->CurrentRaid(), &running);
    selection->HideImmediate();
}

TEST_F(GlobalMapUITest, AnotherRaidsReturnKeepsTheProgressWindowTheShownRaidsReturnClosesIt)
{
    StaticRaidData& camp = Raid();
    StaticRaidData& watchtower = Raid("raids/RaidWatchtower");
    ActiveRaidData& shown = RaidsService().StartNewRaid(camp, false, {});
    RaidsService().StartNewRaid(watchtower, false, {});
    mapScreen->ShowRaidSetupOrProgress(camp);
    int closed = 0;
    progress->Closed.Subscribe([&](BaseDisplayWindow& window) { closed += &window == progress; });

    RaidsService().MarkRaidAsCompleted(watchtower);
    ASSERT_EQ(RaidsService().ActiveRaids().size(), 1u);
    EXPECT_TRUE(progress->IsOpened());
    EXPECT_EQ(progress->CurrentRaid(), &shown);
    EXPECT_EQ(closed, 0);
    t->Step();
    EXPECT_TRUE(progress->IsOpened());

    RaidsService().MarkRaidAsCompleted(camp);
    EXPECT_FALSE(progress->IsOpened());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(progress->CurrentRaid(), nullptr);
    // The raids service lets the raid go; the closed window no longer reads it.
    t->Step();
    t->Step();
}

TEST_F(GlobalMapUITest, AClosedWindowLetsItsRaidGoWhenItReturns)
{
    StaticRaidData& camp = Raid();
    ActiveRaidData& raid = RaidsService().StartNewRaid(camp, false, {});
    mapScreen->ShowRaidSetupOrProgress(camp);
    progress->Close();
    ASSERT_EQ(progress->CurrentRaid(), &raid);
    int closed = 0;
    progress->Closed.Subscribe([&](BaseDisplayWindow&) { ++closed; });
    RaidsService().MarkRaidAsCompleted(camp);
    EXPECT_EQ(closed, 0) << "a closed window is not closed again";
    EXPECT_EQ(progress->CurrentRaid(), nullptr);
    t->Step();
    t->Step();
}

// A window the map opened is the map's: closing the map (its button, or a camera change) closes it, rather than
// leave it over the city with no map under it; the windows already closed are not closed again.
TEST_F(GlobalMapUITest, ClosingTheMapClosesTheWindowItOpened)
{
    StaticRaidData& camp = Raid();
    StaticRaidGroupData group;
    SetField(group, "_raids", std::vector<engine::Ref<StaticRaidData>>{engine::Ref<StaticRaidData>(camp)});
    int closed = 0;
    for (BaseDisplayWindow* window :
         {static_cast<BaseDisplayWindow*>(setup), static_cast<BaseDisplayWindow*>(selection),
          static_cast<BaseDisplayWindow*>(progress)})
        window->Closed.Subscribe([&](BaseDisplayWindow&) { ++closed; });

    Map().ActivateMap();
    ASSERT_TRUE(Map().IsOpened());
    Map().RequestStartRaid(group);
    ASSERT_TRUE(selection->IsOpened());
    Map().DeactivateMap();
    EXPECT_FALSE(selection->IsOpened());
    EXPECT_EQ(mapScreen->CurrentOpenedWindow(), nullptr);
    EXPECT_EQ(closed, 1);

    Map().ActivateMap();
    mapScreen->ShowRaidSetupOrProgress(camp);
    ASSERT_TRUE(setup->IsOpened());
    Map().DeactivateMap();
    EXPECT_FALSE(setup->IsOpened());
    EXPECT_EQ(closed, 2);

    Map().ActivateMap();
    RaidsService().StartNewRaid(camp, false, {});
    Map().RequestShowRaidProgress(camp);
    ASSERT_TRUE(progress->IsOpened());
    Map().DeactivateMap();
    EXPECT_FALSE(progress->IsOpened());
    EXPECT_EQ(closed, 3);
    t->StepSeconds(1.0);
}

TEST_F(GlobalMapUITest, ATappedLocationLoadsItsScene)
{
    // A location point as the map's visual holds it.
    engine::GameObject& pointObject = (*t)->Scenes().ActiveScene()->CreateGameObject("SandboxPoint");
    auto& visual = pointObject.AddComponent<Quorvane::Map::GlobalMapVisual>();
    auto& point = pointObject.AddComponent<Quorvane::Map::MapLoadScenePoint>();
    SetField(point, "_sceneToLoad",
             engine::AssetDatabase::Current().Load<Quorvane::Core::SceneData>("scenes/Sandbox2"));
    point.Construct(Map(), visual, *sounds);
    ASSERT_FALSE(Changer().IsLoadingScene());
    Map().RequestLoadLevel(point);
    EXPECT_TRUE(Changer().IsLoadingScene());
    StepUntilLoaded("Sandbox2");
}

TEST_F(GlobalMapUITest, ADestroyedScreenLetsTheMapAndTheRaidsGo)
{
    // The scene's own map listeners (its tutorials) subscribe when they start; counted after them.
    t->Step();
    const int startRequests = Map().RequestedToStartRaid().Count();
    const int progressRequests = Map().RequestedToShowRaidProgress().Count();
    const int loadRequests = Map().RequestedToLoadMap().Count();
    const int returns = RaidsService().ActiveRaidReturnedToCity().Count();
    const int mapCloses = Map().Closed().Count();
    engine::Object::Destroy(canvasObject);
    t->Step();
    EXPECT_EQ(Map().RequestedToStartRaid().Count(), startRequests - 1);
    EXPECT_EQ(Map().RequestedToShowRaidProgress().Count(), progressRequests - 1);
    EXPECT_EQ(Map().RequestedToLoadMap().Count(), loadRequests - 1);
    EXPECT_EQ(RaidsService().ActiveRaidReturnedToCity().Count(), returns - 1);
    EXPECT_EQ(Map().Closed().Count(), mapCloses - 1);

    StaticRaidData& camp = Raid();
    RaidsService().StartNewRaid(camp, false, {});
    Map().RequestShowRaidProgress(camp);
    RaidsService().MarkRaidAsCompleted(camp);
    t->Step();
}

} // namespace QuorvaneTests
