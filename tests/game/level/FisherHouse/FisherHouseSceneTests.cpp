// The fisher house from content, as a player meets it: the two build steps, then, from the next visit on, the
// endless boat loop over the raid camp (5 Stone) and the watchtower (8 Wood), its counters kept across restarts;
// the shallows and their waders; steady frames of the running loop.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec.h"
#include "engine/serialize/AssetDatabase.h"
#include "engine/ui/Text.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/combat/Raid/GlobalGameRaidsPlayer.h"
#include "game/core/Camera/NextTargetHighlighter.h"
#include "game/core/SaveLoad/DefaultSaveLoadSystem.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/ServiceLocator/ProjectServices.h"
#include "game/economy/IdleIncome/Contracts/IGlobalGameProgression.h"
#include "game/economy/MetaStorages/Contracts/IMainMetaStorage.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Environment/Water/WaterRipplesZone.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/level/FisherHouse/EndlessSpendZone.h"
#include "game/level/FisherHouse/FakeBuildingBoat.h"
#include "game/sdk/Analytics/Contracts/IGameAnalytics.h"
#include "game/sdk/Analytics/VandrelAnalytics.h"
#include "game/ui/Canvases/Contracts/FloatingWindowsCanvas.h"
#include "game/ui/Canvases/Contracts/MainCanvas.h"
#include "game/ui/Missions/MissionDisplay.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/core/support/Fields.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using Quorvane::Core::LevelServices;
using Quorvane::Core::ProjectServices;
using Quorvane::Level::FisherHouse::EndlessRaidBringItemsFakeTarget;

// Plays the fisher house scene from stored prefs and checks what the endless boat loop does over
// several visits. The helpers look scene objects and services up afresh on each call, because a
// restart replaces the running game. A typical test starts, completes both build steps, restarts
// so that the loop runs, then pays demands or edits saved values and restarts again to see how
// they load. The loop's saved state is two integers in the scene scope: the index of the next raid
// and the amount already stored towards its demand. From the index follow both the raid and the
// price.
class FisherHouseSceneTest : public QuorvaneTests::StoredGameFixture
{
protected:
    FisherHouseSceneTest() : StoredGameFixture("FisherHouse") {}

    // Clears and subscribes anew for the visit that has just begun, so the list holds this visit's
    // completions alone. The loop test relies on that: after its last restart it expects {2}, not
    // {1, 2}.
    void Started() override
    {
        loops.clear();
        // Raised before a test can look at the scene only by a payment, which the tests make themselves.
        Loop().LoopCompleted.Subscribe([this](int completed) { loops.push_back(completed); });
    }

    // Not kept in a member, since a reference taken before a restart would point into the scene
    // that was left.
    EndlessRaidBringItemsFakeTarget& Loop() { return On<EndlessRaidBringItemsFakeTarget>("BoatLoop"); }
    // Tests write loop values here before a restart and read them back afterwards. The loop takes
    // them up when the next visit starts, so a write in the middle of a visit is followed by a
    // restart.
    Quorvane::Core::SaveLoad::IScopeData& Scene()
    {
        return ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>()->SceneScope();
    }
    // The name must be that of a root object of the active scene, because the result is
    // dereferenced at once. Nested objects are reached from their root with the transform's Find.
    engine::GameObject& Root(const char* name) { return *(*t)->Scenes().ActiveScene()->FindRoot(name); }
    // Despite the parameter's name this takes a root object's name, as it is handed straight to
    // the root lookup.
    engine::Vector3 PositionOf(const char* path)
    {
        engine::GameObject& root = Root(path);
        return root.GetTransform().Position();
    }
    Quorvane::Characters::Player& Hero() { return On<Quorvane::Characters::Player>("Hero"); }
    void TeleportHero(const engine::Vector3& to) { Hero().Movement()->TeleportTo(to, {0.0f, 0.0f, 1.0f}); }

    // Gives an empty string in three cases: no such line, no mission component on it, or a line
    // not active in the hierarchy. A comparison with an expected text therefore also proves that
    // the line is showing.
    std::string Mission()
    {
        // The line's whole mission: it types it in letter by letter.
        engine::Transform* line = Root("MainCanvas").GetTransform().Find("MissionPanel/Line");
        const auto* shown =
            line ? line->GetGameObject().GetComponent<Quorvane::UI::Missions::MissionDisplay>() : nullptr;
        return shown && line->GetGameObject().ActiveInHierarchy() ? shown->Message() : std::string{};
    }
    // The placeholder for a missing raid lets a comparison fail with a readable value instead of
    // dereferencing null.
    std::string MissionRaid()
    {
        auto* raid = ProjectServices::GetService<Quorvane::Core::Raids::GlobalGameRaidsPlayer>()->CurrentMissionRaid();
        return raid ? raid->UniqueRaidKey() : "<none>";
    }
    Quorvane::Environment::PointingArrows::ArrowPathVisualization& Arrows()
    {
        return *LevelServices::GetService<Quorvane::Environment::PointingArrows::ArrowPathVisualization>();
    }
    // Distance from the arrows' target to the point. The tests accept anything under 0.5, so the
    // target need not match the object's position exactly.
    float ArrowsTo(const engine::Vector3& point) { return engine::Vec::Magnitude(Arrows().TargetPosition() - point); }
    engine::Vector3 ZonePosition() { return Root("BoatLoop").GetTransform().Find("Zone")->Position(); }
    engine::Vector3 RaidStart() { return PositionOf("RaidStartPoint"); }

    // Adds one unit at a time, so 5 Stone means five successful calls, and the first refusal ends
    // the helper with a fatal failure. That leaves only the helper: the calling test runs on
    // unless it checks for it. The out argument is demanded by the call and not used here.
    void Store(const char* kind, int count)
    {
        auto type = engine::AssetDatabase::Current().Load<Quorvane::WorldResources::WorldResourceType>(kind);
        auto* storage = LevelServices::GetService<Quorvane::MetaStorages::IMainMetaStorage>();
        for (int i = 0; i < count; ++i)
        {
            Quorvane::MetaStorages::IMetaStorage* into = nullptr;
            ASSERT_TRUE(storage->TryAddResource(*type, into)) << kind;
        }
    }

    // Both build steps paid as a player pays them: the pier, then the slipway, the scene's last.
    void BuildBothSteps()
    {
        // The targets are completed directly, without putting goods into the storage first. The
        // order matters: the slipway is the last step, and once it is done the scene's progression
        // reads as completed.
        On<Quorvane::SpendZone::OpenTileBySpendZone>("PierStep").CompleteTarget();
        t->StepSeconds(1.0);
        On<Quorvane::SpendZone::OpenTileBySpendZone>("SlipwayStep").CompleteTarget();
        t->StepSeconds(1.0);
    }

    // Writes what is pending, then stretches the delay so that a periodic save does not fall among
    // the measured frames. The delay is a field of the concrete class, hence the cast, and it is
    // addressed by its name as text, so renaming the field means changing this line too.
    void PutOffTheSave()
    {
        auto* saves = dynamic_cast<Quorvane::Core::SaveLoad::DefaultSaveLoadSystem*>(
            ProjectServices::GetService<Quorvane::Core::SaveLoad::ISaveLoadSystem>());
        ASSERT_NE(saves, nullptr);
        saves->ForceSave();
        QuorvaneTests::SetField(*saves, "_delayBetweenSaves", 600.0f);
    }

    // Completed counts in the order the loop raised them since the current visit began.
    std::vector<int> loops;
};

// Pins when the loop decides to run: at the start of a visit, from the progression found then, and
// not when the last step is paid.
TEST_F(FisherHouseSceneTest, TheLoopWaitsForTheHouseToBeBuiltAndStartsOnlyAtTheNextVisit)
{
    Start();
    t->StepSeconds(1.0);
    EXPECT_FALSE(Root("BoatLoop").ActiveSelf()) << "the house is not built yet";
    // The loop object is set up although it is inactive, so its state can be asked before the
    // house is built.
    EXPECT_TRUE(Loop().IsInitialized());
    EXPECT_EQ(Mission(), "Build the pier");

    BuildBothSteps();
    auto* progression = ProjectServices::GetService<Quorvane::Core::GameProgression::IGlobalGameProgression>();
    auto scene = engine::AssetDatabase::Current().Load<Quorvane::Core::SceneData>("scenes/FisherHouse");
    EXPECT_TRUE(progression->IsSceneProgressionCompleted(*scene));
    // Leaves time for a belated start to show, as a check straight after the payment could pass
    // too early.
    t->StepSeconds(5.0);
    EXPECT_FALSE(Root("BoatLoop").ActiveSelf()) << "a house finished during the visit starts nothing";
    EXPECT_FALSE(Loop().IsLoopRunning());
    ExpectQuiet("the first visit");

    Restart();
    EXPECT_TRUE(Root("BoatLoop").ActiveSelf());
    EXPECT_TRUE(Loop().IsLoopRunning());
}

// Follows one player through two full demands. The index counts completed loops, its remainder by
// 2 picks the raid, and every full pass over both raids adds the base price once more: 5 Stone, 8
// Wood, then 10 Stone.
TEST_F(FisherHouseSceneTest, TheLoopLeadsToTheRaidThenToTheZoneAndAsksTheNextRaidsGoodsOncePaid)
{
    Start();
    BuildBothSteps();
    Restart();

    // The camera flies to the zone first.
    auto& highlighter = On<Quorvane::CameraStuff::NextTargetHighlighter>("Level");
    t->Step();
    EXPECT_TRUE(highlighter.IsShowingTarget());
    t->StepSeconds(1.0);
    const engine::Vector3 look = PositionOf("HighlighterLookTarget");
    // Compares two distances rather than a fixed camera position, so the check holds while the
    // flight is still under way.
    EXPECT_LT(engine::Vec::Magnitude(look - ZonePosition()),
              engine::Vec::Magnitude(look - Hero().GetTransform().Position()));

    EXPECT_EQ(MissionRaid(), "raid_camp");
    EXPECT_EQ(Loop().CurrentDemand().Amount, 5);
    EXPECT_TRUE(Arrows().IsShowingPath());
    EXPECT_LT(ArrowsTo(RaidStart()), 0.5f) << "no Stone: to the raid start";
    EXPECT_EQ(Mission(), "Raid for the boat's goods");

    // Standing by the zone without Stone offers the raid.
    t->StepSeconds(4.0);
    TeleportHero(ZonePosition());
    t->StepSeconds(0.5);
    auto* windows = LevelServices::GetService<Quorvane::UI::MainCanvas>()->FloatingWindows();
    ASSERT_NE(windows, nullptr);
    EXPECT_TRUE(windows->OpenRaidWindowShown());
    ASSERT_NE(windows->OpenRaidWindowRaid(), nullptr);
    EXPECT_EQ(windows->OpenRaidWindowRaid()->UniqueRaidKey(), "raid_camp");
    // Walking away must close the offer again, so the window follows the hero's place and does not
    // stay once opened.
    TeleportHero({0.0f, 0.0f, -6.0f});
    t->StepSeconds(0.5);
    EXPECT_FALSE(windows->OpenRaidWindowShown());

    // Back from the raid with its Stone.
    Store("economy/Stone", 5);
    // The restart keeps the stored Stone and makes the loop choose its target anew, now with
    // enough goods for the demand.
    Restart();
    t->StepSeconds(1.0);
    EXPECT_LT(ArrowsTo(ZonePosition()), 0.5f) << "Stone held: to the zone";
    EXPECT_EQ(Mission(), "Bring the goods to the boat");

    t->StepSeconds(4.0);
    TeleportHero(ZonePosition());
    // The condition reads the list filled by the subscription, and a result above 0 means it was
    // met within the 15 seconds.
    ASSERT_GT(StepUntil([this] { return !loops.empty(); }, 15.0f), 0) << t->DumpLogs();
    EXPECT_EQ(loops, std::vector<int>{1});
    // The fallback of -1 tells a key that was never saved from a real value, which matters most
    // for the 0 expected next.
    EXPECT_EQ(Scene().GetInt("next_boat_raid_index", -1), 1);
    EXPECT_EQ(Scene().GetInt("boat_stored_resources_amount", -1), 0);
    EXPECT_EQ(MissionRaid(), "raid_watchtower");
    auto* analytics = dynamic_cast<Quorvane::Core::AnalyticsAndAdvertisement::VandrelAnalytics*>(
        ProjectServices::GetService<Quorvane::Core::AnalyticsAndAdvertisement::IGameAnalytics>());
    ASSERT_NE(analytics, nullptr);
    // The event carries the index of the loop just paid, counted from 0, while LoopCompleted
    // reported the new total, 1.
    EXPECT_EQ(analytics->SentEvents(), std::vector<std::string>{"boat_endless_build_loop_0"});
    EXPECT_NEAR(On<Quorvane::Environment::FisherHouse::FakeBuildingBoat>("FakeBoat").CompletedPercentage(), 0.699237f,
                1e-5f)
        << "two steps and one loop";

    Restart();
    EXPECT_EQ(MissionRaid(), "raid_watchtower");
    EXPECT_EQ(Loop().CurrentDemand().Amount, 8);
    EXPECT_EQ(Loop().CurrentDemand().ResourceType->Path(), "economy/Wood");
    EXPECT_EQ(Loop().CompletedLoopsCount(), 1);

    // The second demand paid raises 2, and the camp comes back, twice as dear.
    Store("economy/Wood", 8);
    t->StepSeconds(5.0);
    TeleportHero(ZonePosition());
    ASSERT_GT(StepUntil([this] { return !loops.empty(); }, 20.0f), 0) << t->DumpLogs();
    EXPECT_EQ(loops, std::vector<int>{2});
    EXPECT_EQ(MissionRaid(), "raid_camp");
    t->StepSeconds(1.5);
    // The index is now 2: remainder 0 gives the camp, and 2 / 2 + 1 makes it the second pass, so 5
    // * 2 = 10.
    EXPECT_EQ(Loop().CurrentDemand().Amount, 10);
    auto* zone = Root("BoatLoop")
                     .GetTransform()
                     .Find("EndlessZone")
                     ->GetGameObject()
                     .GetComponent<Quorvane::Level::FisherHouse::EndlessSpendZone>();
    // The zone keeps spend data of its own beside the loop's demand, so both are checked: the new
    // price must have reached it and the old payment must be gone.
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->CurrentSpendData().TargetItemsCount(), 10) << "the zone asks the new demand";
    EXPECT_EQ(zone->CurrentSpendData().SpentAmount(), 0);
}

// Loads saved pairs of index and stored amount. An amount within the demand is kept, and one above
// it is cut to the demand less one, so the visit opens with a payment still to make.
TEST_F(FisherHouseSceneTest, APartPaymentSurvivesARestartAndAnOverpaymentLoadsOneShort)
{
    struct Case
    {
        const char* name;
        int savedIndex;
        int savedStored;
        int demand;
        int stored;
        const char* raid;
    };
    // Index 2 is pass 2 of the camp, 5 * 2 = 10, and 7 fits. Index 6 is pass 4, 5 * 4 = 20, so 25
    // becomes 19. Index 3 has remainder 1, the watchtower on pass 2, 8 * 2 = 16.
    for (const Case& c : {Case{"7 of 10, the camp's second pass", 2, 7, 10, 7, "raid_camp"},
                          Case{"25 of 20 loads as 19", 6, 25, 20, 19, "raid_camp"},
                          Case{"the watchtower's second pass", 3, 0, 16, 0, "raid_watchtower"}})
    {
        SCOPED_TRACE(c.name);
        Start();
        BuildBothSteps();
        Scene().SaveInt("next_boat_raid_index", c.savedIndex);
        Scene().SaveInt("boat_stored_resources_amount", c.savedStored);
        Restart();
        EXPECT_EQ(Loop().CurrentDemand().Amount, c.demand);
        EXPECT_EQ(Loop().StoredResourcesAmount(), c.stored);
        EXPECT_EQ(MissionRaid(), c.raid);
        // Loading a corrected amount again must not change it further: 19 of 20 stays 19.
        Restart();
        EXPECT_EQ(Loop().StoredResourcesAmount(), c.stored) << "again after a second restart";
        EXPECT_EQ(MissionRaid(), c.raid);
        Stop();
        // A fresh, empty backend after the stop gives the next case an unbuilt house, without the
        // index and steps of this one.
        store = std::make_shared<engine::MemoryPrefsBackend>();
    }
}

TEST_F(FisherHouseSceneTest, ANegativeSavedIndexReadsAsTheFirstRaidWithAWarningAndStaysSaved)
{
    Start();
    BuildBothSteps();
    Scene().SaveInt("next_boat_raid_index", -3);
    Restart();
    EXPECT_EQ(Loop().CompletedLoopsCount(), 0);
    EXPECT_EQ(Loop().CurrentDemand().Amount, 5);
    EXPECT_EQ(MissionRaid(), "raid_camp");
    bool warned = false;
    // Looks for the key's name alone, so the rest of the warning may be reworded freely.
    for (const std::string& warning : t->Messages(engine::LogLevel::Warning))
        warned = warned || warning.find("next_boat_raid_index") != std::string::npos;
    EXPECT_TRUE(warned) << t->DumpLogs();
    EXPECT_EQ(Scene().GetInt("next_boat_raid_index", 0), -3) << "repaired in memory only";
}

TEST_F(FisherHouseSceneTest, ADemandPastTheIntRangeStaysAtItsTop)
{
    Start();
    BuildBothSteps();
    // INT_MAX - 1 is even, so it falls on the camp; INT_MAX itself is odd and would pick the
    // watchtower. The pass is 2147483646 / 2 + 1 = 1073741824, and five times that is 5368709120,
    // far above INT_MAX.
    Scene().SaveInt("next_boat_raid_index", INT_MAX - 1);
    Restart();
    // The camp (5 Stone) on pass 2^30: five times that does not fit an int.
    EXPECT_EQ(MissionRaid(), "raid_camp");
    EXPECT_EQ(Loop().CurrentDemand().Amount, INT_MAX);
    // Another index asked in the same visit still gives its plain price, so the cap belongs to the
    // single demand.
    EXPECT_EQ(Loop().DemandOf(1).Amount, 8);
}

// Needs no build steps: the shallows work from the first visit. The fisher's own ripple is the
// base count, so the hero's coming and going moves it between 1 and 2.
TEST_F(FisherHouseSceneTest, WadersInTheShallowsHaveRipples)
{
    Start();
    t->StepSeconds(1.0);
    auto& ripples = On<Quorvane::Environment::Water::WaterRipplesZone>("Shallows");
    EXPECT_EQ(ripples.ActiveRipplesCount(), 1) << "the fisher stands in the water";
    TeleportHero(PositionOf("Shallows"));
    t->StepSeconds(0.5);
    EXPECT_EQ(ripples.ActiveRipplesCount(), 2) << "the hero wades in";
    TeleportHero({0.0f, 0.0f, -6.0f});
    // Leaving gets a longer wait than wading in, 2 seconds against 0.5, before the hero's ripple
    // must be gone.
    t->StepSeconds(2.0);
    EXPECT_EQ(ripples.ActiveRipplesCount(), 1);
}

TEST_F(FisherHouseSceneTest, SteadyFramesOfTheRunningLoopAllocateNothing)
{
    Start();
    BuildBothSteps();
    Restart();
    // The helper's fatal assertion ends only the helper, so this wrapper is what stops the test.
    ASSERT_NO_FATAL_FAILURE(PutOffTheSave());
    // The camera's flight to the zone and back, the arrows laid, the boats drifting, the fisher's ripple on.
    t->StepSeconds(6.0);
    const SteadyFrames frames = StepSteadyFrames(600);
    // Guards against an empty success: without enough measured frames, a report of no allocations
    // would prove nothing.
    EXPECT_GE(frames.measured, 120);
    EXPECT_EQ(frames.allocating, "");
    ExpectQuiet("the running loop");
}

} // namespace
