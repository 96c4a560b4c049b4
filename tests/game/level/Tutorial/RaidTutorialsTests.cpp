// The raid-start and raid-skip tutorials of the main city over its own map windows: the hand on the mission
// raid's map point, its entry in the selection, the free soldiers with start locked and then start; the running
// raid's icon and the free skip; each ends for good with its saved flag.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "game/combat/GlobalMap/Contracts/IGlobalMap.h"
#include "game/combat/GlobalMap/GlobalMapVisual.h"
#include "game/combat/GlobalMap/Points/MapStartRaidPoint.h"
#include "game/combat/GlobalMap/Roads/GlobalMapSquadIcon.h"
#include "game/combat/Raid/ActiveRaidData.h"
#include "game/combat/Raid/Contracts/StaticRaidGroupData.h"
#include "game/combat/Squad/GlobalPlayerSquadData.h"
#include "game/combat/Squad/PlayerSquadGlobalProgressData.h"
#include "game/combat/Squad/SquadSoldierProgressData.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/level/Tutorial/RaidSkipTutorial.h"
#include "game/level/Tutorial/RaidStartTutorial.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Map/Contracts/GlobalMapUI.h"
#include "game/ui/Map/Contracts/RaidProgressDisplay.h"
#include "game/ui/Map/Contracts/RaidSetupDisplay.h"
#include "game/ui/Map/Contracts/RaidSoldierPreviewButton.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidInfoDisplay.h"
#include "game/ui/Map/RaidSelection/Contracts/RaidSelectionDisplay.h"
#include "game/ui/Tutorial/Contracts/TutorialCanvas.h"
#include "tests/game/combat/Raid/RaidsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Tutorial::RaidSkipTutorial;
using Quorvane::Tutorial::RaidStartTutorial;
using Quorvane::UI::Map::RaidSoldierPreviewButton;
using ButtonState = RaidSoldierPreviewButton::WarriorButtonState;

class RaidTutorialsTest : public RaidsFixture
{
protected:
    // A test that needs a saved flag must seed it before this call, because the tutorials look at
    // their flags when the city starts. The raid pointer is fetched anew on each start, as some
    // tests stop and restart the game in a loop.
    void StartCity()
    {
        Start();
        t->Step(2);
        camp = &Raid();
    }

    RaidStartTutorial* StartTutorial() { return Find<RaidStartTutorial>("RaidStartTutorial"); }
    RaidSkipTutorial* SkipTutorial() { return Find<RaidSkipTutorial>("RaidSkipTutorial"); }
    // Looks among the active scene's roots and gives null when the object or the component is
    // missing. It has to find switched-off roots too, since tests read ActiveSelf through it after
    // a tutorial has turned itself off.
    template <class T> T* Find(const char* root)
    {
        engine::GameObject* object = (*t)->Scenes().ActiveScene()->FindRoot(root);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static Quorvane::UI::MainCanvas& Canvas()
    {
        // Asked for on each call and not stored, so the helpers built on it still reach the right
        // canvas after a restart.
        return *Quorvane::Core::LevelServices::GetServiceOrDefault<Quorvane::UI::MainCanvas>();
    }
    static Quorvane::UI::Map::GlobalMapUI& MapUi() { return *Canvas().GlobalMapUI(); }
    static Quorvane::UI::Map::RaidSetupDisplay& SetupWindow() { return *MapUi().RaidSetupDisplay(); }
    static Quorvane::UI::Map::RaidProgressDisplay& Progress() { return *MapUi().RaidProgressDisplay(); }
    static Quorvane::Map::IGlobalMap& Map()
    {
        return *Quorvane::Core::ProjectServices::GetService<Quorvane::Map::IGlobalMap>();
    }
    // Counts the hands on the shared tutorial canvas, whichever tutorial put them there, whereas
    // HandTarget and Hand ask one tutorial.
    std::size_t Hands() { return Canvas().TutorialCanvas()->ActiveHands().size(); }

    void OpenMap()
    {
        Map().ActivateMap();
        t->Step(2);
        ASSERT_TRUE(Map().IsOpened()) << t->DumpLogs();
    }
    // Adds to the hero who is already in the squad, so Hire(2) leads to three buttons in the setup
    // window. The hired soldiers share the squad's starting melee soldier as their root and differ
    // only in their ids.
    void Hire(int count)
    {
        auto& roster =
            *Quorvane::Core::ProjectServices::GetService<Quorvane::Combat::PlayerSquad::GlobalPlayerSquadData>();
        const auto& root = *roster.SquadProgressionData()->StartMeleeSoldier();
        for (int i = 0; i < count; ++i)
            roster.AddNewSquadMember("Soldier" + std::to_string(i), "", root, *root.CharacterData());
    }
    RaidSoldierPreviewButton* Button(int index) { return SetupWindow().AllSoldiersWithPlayer()[index].Get(); }
    // Reads the button itself, so it shows the combined result of the window's own rule and the
    // tutorial's lock.
    bool StartLocked() { return !SetupWindow().StartRaidButton()->IsInteractable(); }

    StaticRaidData* camp = nullptr;
};

TEST_F(RaidTutorialsTest, ASavedFlagSwitchesItsTutorialOffAtTheStartAndNoHandShows)
{
    struct Case
    {
        const char* flag;
        bool startOff, skipOff;
    };
    for (const Case& c :
         {Case{"raid_tutorial_completed", true, false}, Case{"skip_raid_tutorial_completed", false, true}})
    {
        // Seeded before the start, with one flag per round, so each row also shows that the other
        // tutorial stays on.
        SeedGlobalBool(c.flag, true);
        StartCity();
        EXPECT_EQ(!StartTutorial()->GetGameObject().ActiveSelf(), c.startOff) << c.flag;
        EXPECT_EQ(!SkipTutorial()->GetGameObject().ActiveSelf(), c.skipOff) << c.flag;
        if (c.startOff)
        {
            // The same steps bring up one hand in the next test; here they must bring up none.
            RaidsService().SetCurrentMissionRaid(camp);
            OpenMap();
            EXPECT_EQ(Hands(), 0u) << "nothing subscribed";
        }
        Stop();
        // An empty store drops the flag of this round, which would otherwise still be set in the
        // next.
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(RaidTutorialsTest, TheHandLeadsFromTheMapPointThroughTheEntryToTheSoldiersAndStart)
{
    StartCity();
    Hire(2);
    RaidsService().SetCurrentMissionRaid(camp);
    OpenMap();
    const auto* point = Map().Visual()->TryFindMapPointWithRaidData(*camp);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(StartTutorial()->HandTarget(), &point->GetTransform());
    EXPECT_EQ(Hands(), 1u);

    // The selection window opens for a whole group of raids, so the group is loaded by its asset
    // path and the mission raid's entry is then looked up in it.
    auto forest = engine::AssetDatabase::Current().Load<Quorvane::Core::Raids::StaticRaidGroupData>("raids/Forest");
    MapUi().ShowSelectRaid(*forest);
    const auto* entry = MapUi().RaidSelectionDisplay()->TryGetRaidDisplay(*camp);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(StartTutorial()->HandTarget(), &entry->EnterRaidButton()->GetTransform());

    // Closed here because the test opens the windows itself and does not click the entry.
    MapUi().RaidSelectionDisplay()->HideImmediate();
    MapUi().ShowRaidSetupOrProgress(*camp);
    ASSERT_TRUE(SetupWindow().IsOpened());
    ASSERT_EQ(SetupWindow().AllSoldiersWithPlayer().size(), 3u);
    EXPECT_EQ(StartTutorial()->HandTarget(), &Button(0)->GetTransform());
    EXPECT_TRUE(StartLocked());
    // Each click selects one soldier and moves the hand to the next free one: button 0 sends it to
    // 1, and button 1 to 2. Start stays locked until the third click below leaves nobody free.
    for (int i = 0; i < 2; ++i)
    {
        Button(i)->Click();
        EXPECT_EQ(StartTutorial()->HandTarget(), &Button(i + 1)->GetTransform()) << "after button " << i;
        EXPECT_TRUE(StartLocked()) << "a free soldier is left after button " << i;
    }
    Button(2)->Click();
    EXPECT_FALSE(StartLocked()) << "no free soldier left";
    EXPECT_EQ(StartTutorial()->HandTarget(), &SetupWindow().StartRaidButton()->GetTransform());
    EXPECT_EQ(Hands(), 1u) << "one hand moved all along";
}

TEST_F(RaidTutorialsTest, AFullPartyUnlocksStartThoughFreeSoldiersAreLeft)
{
    StartCity();
    // Six hired soldiers and the hero make seven, more than the party can hold.
    Hire(6);
    RaidsService().SetCurrentMissionRaid(camp);
    MapUi().ShowRaidSetupOrProgress(*camp);
    const int slots = SetupWindow().SelectedGroup().MaxSoldiersToSelect();
    // Without more soldiers than slots, start could unlock because nobody is free, and the test
    // would not show that a full party is enough.
    ASSERT_LT(slots, static_cast<int>(SetupWindow().AllSoldiersWithPlayer().size()));
    // Start must be locked before each click, so the last slot alone unlocks it. With 3 slots, for
    // example, that would be checked at 0, 1 and 2 selected.
    for (int i = 0; i < slots; ++i)
    {
        EXPECT_TRUE(StartLocked()) << i << " selected";
        Button(i)->Click();
    }
    EXPECT_FALSE(StartLocked());
    EXPECT_EQ(StartTutorial()->HandTarget(), &SetupWindow().StartRaidButton()->GetTransform());
}

TEST_F(RaidTutorialsTest, TheSetupOfAnotherRaidHidesTheHandAndLeavesStartAlone)
{
    StartCity();
    Hire(1);
    RaidsService().SetCurrentMissionRaid(camp);
    OpenMap();
    ASSERT_EQ(Hands(), 1u);
    StaticRaidData& watchtower = Raid("raids/RaidWatchtower");
    MapUi().ShowRaidSetupOrProgress(watchtower);
    EXPECT_EQ(Hands(), 0u);
    EXPECT_EQ(StartTutorial()->Hand(), nullptr);
    // The hired soldier is still free after this one click. For the mission raid that would keep
    // start locked, so an enabled button shows that the tutorial does not interfere with other
    // raids.
    Button(0)->Click();
    EXPECT_TRUE(Button(0)->CurrentState() == ButtonState::Selected);
    EXPECT_FALSE(StartLocked()) << "the window's own rule: the hero selected, start enabled";
    EXPECT_EQ(Hands(), 0u);
}

TEST_F(RaidTutorialsTest, AMissionRaidCompletedOnceOrRunningShowsNoHand)
{
    // Covers both reasons for showing no hand, each in a newly started city with its own empty
    // store.
    for (const bool running : {false, true})
    {
        StartCity();
        RaidsService().SetCurrentMissionRaid(camp);
        if (running)
            RaidsService().StartNewRaid(*camp, false, {});
        else
            RaidsService().MarkRaidAsCompleted(*camp);
        EXPECT_FALSE(StartTutorial()->MissionRaidCanBeHighlighted());
        // The map and the raid's window are both opened, because either can bring up the hand when
        // the raid still qualifies.
        OpenMap();
        MapUi().ShowRaidSetupOrProgress(*camp);
        EXPECT_EQ(StartTutorial()->Hand(), nullptr) << (running ? "running" : "completed");
        Stop();
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(RaidTutorialsTest, OnlyStartingTheMissionRaidCompletesTheRaidStartTutorial)
{
    StartCity();
    RaidsService().SetCurrentMissionRaid(camp);
    StaticRaidData& watchtower = Raid("raids/RaidWatchtower");
    // Raises the window's event directly, without starting a raid, so the only thing that varies
    // is which raid the event names.
    SetupWindow().RaidStarted.Raise(watchtower);
    EXPECT_FALSE(StartTutorial()->IsCompleted());
    EXPECT_TRUE(StartTutorial()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Global().GetBool("raid_tutorial_completed", false));

    // The same event with the mission raid completes the tutorial, saves its flag and switches its
    // object off.
    SetupWindow().RaidStarted.Raise(*camp);
    EXPECT_TRUE(StartTutorial()->IsCompleted());
    EXPECT_FALSE(StartTutorial()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Global().GetBool("raid_tutorial_completed", false));
}

TEST_F(RaidTutorialsTest, TheFirstSkipNeedsNoAdAndAfterItTheWindowAsksForTheAdAgain)
{
    StartCity();
    RaidsService().StartNewRaid(*camp, false, {});
    OpenMap();
    // One raid was started, so the front of the active list is the mission camp's.
    const auto* icon = Map().Visual()->TryGetSquadIconWithRaid(*RaidsService().ActiveRaids().front());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(SkipTutorial()->HandTarget(), &icon->GetTransform());

    Map().RequestShowRaidProgress(*camp);
    ASSERT_TRUE(Progress().IsOpened());
    EXPECT_TRUE(Progress().CanSkipWithoutAd());
    EXPECT_EQ(SkipTutorial()->HandTarget(), &Progress().SkipButton()->GetTransform());
    // The click event is raised directly on the button. The window must close in the same call,
    // without a frame or an ad in between.
    Progress().SkipButton()->onClick.Raise();
    EXPECT_FALSE(Progress().IsOpened()) << "skipped at once, without an ad";
    EXPECT_TRUE(SkipTutorial()->IsCompleted());
    EXPECT_TRUE(Global().GetBool("skip_raid_tutorial_completed", false));
    // The raid-start tutorial switches its object off on completion, but this one stays active
    // until a later start finds the saved flag.
    EXPECT_TRUE(SkipTutorial()->GetGameObject().ActiveSelf()) << "it keeps following the windows";

    // Opened a second time for the same raid to show that the free skip is used up and that the
    // hand does not return.
    Map().RequestShowRaidProgress(*camp);
    ASSERT_TRUE(Progress().IsOpened());
    EXPECT_FALSE(Progress().CanSkipWithoutAd());
    EXPECT_EQ(SkipTutorial()->Hand(), nullptr);
}

} // namespace
} // namespace QuorvaneTests
