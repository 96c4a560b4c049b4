// The boat loop's demands and designer checks, the two boats' bars and the bar they drive, each on a bare scene.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "game/combat/Raid/Contracts/StaticRaidData.h"
#include "game/core/Triggers/PlayerTrigger.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/Tiles/OpenTileBySpendZone.h"
#include "game/economy/WorldResources/ResourcesAmountData.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/FisherHouse/BuildingBoat.h"
#include "game/level/FisherHouse/EndlessRaidBringItemsFakeTarget.h"
#include "game/level/FisherHouse/EndlessSpendZone.h"
#include "game/level/FisherHouse/FakeBuildingBoat.h"
#include "game/level/FisherHouse/SceneEndlessZoneActivator.h"
#include "game/level/Progression/Contracts/ObjectProgressionData.h"
#include "game/ui/WorldWidgets/Contracts/AnimatedProgressBar.h"
#include "tests/game/core/support/Fields.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

using Quorvane::Core::Raids::StaticRaidData;
using Quorvane::Environment::FisherHouse::BuildingBoat;
using Quorvane::Environment::FisherHouse::FakeBuildingBoat;
using Quorvane::Level::FisherHouse::EndlessRaidBringItemsFakeTarget;
using Quorvane::SpendZone::OpenTileBySpendZone;
using Quorvane::UI::World::AnimatedProgressBar;
using Quorvane::WorldResources::ResourcesAmountData;
using Quorvane::WorldResources::WorldResourceType;
using QuorvaneTests::SetField;

// Raids and resource types are plain objects that the fixture holds itself, while the components
// belong to the scene. The helpers return components that are not yet initialized, so a test can
// wire them first and choose when they start.
class FisherHouseBoatTest : public ::testing::Test
{
protected:
    FisherHouseBoatTest()
    {
        engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
        engine.LoadScene("Test");
    }

    engine::Scene& Scene() { return *engine->Scenes().ActiveScene(); }

    StaticRaidData& Raid(const std::string& key, std::vector<ResourcesAmountData> rewards)
    {
        // Each raid has its own allocation, so references handed out earlier stay valid when the
        // vector grows; one test holds three at once.
        auto& raid = *_raids.emplace_back(std::make_unique<StaticRaidData>());
        SetField(raid, "_uniqueRaidKey", key);
        SetField(raid, "_resultResources", rewards);
        return raid;
    }

    EndlessRaidBringItemsFakeTarget& Loop(const std::vector<StaticRaidData*>& raids)
    {
        auto& loop = Scene().CreateGameObject("Loop").AddComponent<EndlessRaidBringItemsFakeTarget>();
        std::vector<engine::Ref<StaticRaidData>> refs;
        // Keeps the order given, which decides the raid an index leads to. The pointers must not
        // be null, as each is dereferenced.
        for (StaticRaidData* raid : raids)
            refs.emplace_back(*raid);
        SetField(loop, "_raidsToComplete", refs);
        return loop;
    }

    // Every reference the loop needs, so that only its raid list is in question.
    void WireLoop(EndlessRaidBringItemsFakeTarget& loop)
    {
        engine::GameObject& object = loop.GetGameObject();
        // The field is typed as the base activator, so the concrete scene activator is wrapped in
        // a reference to the base.
        SetField(loop, "_zoneActivator",
                 engine::Ref<Quorvane::Level::FisherHouse::EndlessZoneActivator>(
                     object.AddComponent<Quorvane::Level::FisherHouse::SceneEndlessZoneActivator>()));
        SetField(loop, "_spendZone",
                 engine::Ref<Quorvane::Level::FisherHouse::EndlessSpendZone>(
                     Scene().CreateGameObject("Zone").AddComponent<Quorvane::Level::FisherHouse::EndlessSpendZone>()));
        SetField(loop, "_playerTrigger",
                 engine::Ref<Quorvane::Triggers::PlayerTrigger>(
                     Scene().CreateGameObject("Trigger").AddComponent<Quorvane::Triggers::PlayerTrigger>()));
        SetField(loop, "_raidStartPoint",
                 engine::Ref<engine::Transform>(Scene().CreateGameObject("Start").GetTransform()));
        SetField(loop, "_boatPoint", engine::Ref<engine::Transform>(Scene().CreateGameObject("Boat").GetTransform()));
    }

    OpenTileBySpendZone& Step(const std::string& name, bool opened)
    {
        auto& step = Scene().CreateGameObject(name).AddComponent<OpenTileBySpendZone>();
        Quorvane::Progression::ObjectProgressionData data;
        data.SetIsOpened(opened);
        // Stored directly in the field, as if loaded from a save, so no completion event is raised
        // for a step that starts out opened.
        SetField(step, "_objectProgressionData", data);
        return step;
    }
    static void Complete(OpenTileBySpendZone& step)
    {
        Quorvane::Progression::ObjectProgressionData data;
        data.SetIsOpened(true);
        // The data is marked as opened before the event goes out, so a listener that counts the
        // opened steps already finds this one among them.
        SetField(step, "_objectProgressionData", data);
        step.Completed.Raise(step);
    }

    AnimatedProgressBar& Bar() { return Scene().CreateGameObject("Bar").AddComponent<AnimatedProgressBar>(); }
    Quorvane::Triggers::PlayerTrigger& Trigger()
    {
        return Scene().CreateGameObject("BoatTrigger").AddComponent<Quorvane::Triggers::PlayerTrigger>();
    }

    engine::testing::TestEngine engine;
    // The kinds carry no data here and are told apart by address, so tests compare pointers to
    // these members.
    WorldResourceType wood;
    WorldResourceType stone;
    WorldResourceType bread;

private:
    std::vector<std::unique_ptr<StaticRaidData>> _raids;
};

TEST_F(FisherHouseBoatTest, EachPassThroughTheRaidsAsksTheirFirstRewardOnceMore)
{
    // The second reward must have no influence: 99 stone appears in none of the expected demands.
    StaticRaidData& first = Raid("first", {{10, &wood}, {99, &stone}});
    StaticRaidData& second = Raid("second", {{20, &stone}});
    StaticRaidData& third = Raid("third", {{30, &bread}});
    EndlessRaidBringItemsFakeTarget& loop = Loop({&first, &second, &third});
    struct Case
    {
        int index;
        int amount;
        WorldResourceType* kind;
    };
    // The raid is the index modulo 3 and the factor is the index divided by 3, plus 1. Index 4
    // gives raid 1 on the second pass, 20 times 2 or 40 stone; index 6 gives raid 0 on the third
    // pass, 10 times 3 or 30 wood.
    for (const Case& c : {Case{0, 10, &wood}, Case{1, 20, &stone}, Case{2, 30, &bread}, Case{3, 20, &wood},
                          Case{4, 40, &stone}, Case{5, 60, &bread}, Case{6, 30, &wood}})
    {
        SCOPED_TRACE(c.index);
        // The loop has not been initialized and has no other references, so the demand must follow
        // from the raid list and the index alone.
        const ResourcesAmountData demand = loop.DemandOf(c.index);
        EXPECT_EQ(demand.Amount, c.amount);
        EXPECT_EQ(demand.ResourceType.Get(), c.kind);
    }
}

TEST_F(FisherHouseBoatTest, AnEmptyRaidListOrARaidWithoutRewardIsADesignerError)
{
    struct Case
    {
        const char* name;
        bool withRaid;
        const char* error;
    };
    // The messages name the object, and in the second case also the raid's key and its position,
    // so a designer can find the faulty entry.
    for (const Case& c :
         {Case{"no raids", false, "EndlessRaidBringItemsFakeTarget 'Loop' has an empty _raidsToComplete"},
          Case{"no reward", true,
               "EndlessRaidBringItemsFakeTarget 'Loop' has raid 'bare' at _raidsToComplete 0 without a "
               "reward"}})
    {
        SCOPED_TRACE(c.name);
        // Clears what the previous case logged, so that each message must come from its own case.
        engine.Logs().Clear();
        std::vector<StaticRaidData*> raids;
        if (c.withRaid)
            raids.push_back(&Raid("bare", {}));
        EndlessRaidBringItemsFakeTarget& loop = Loop(raids);
        // Without this wiring a missing reference could be refused first and hide the error about
        // the raids.
        WireLoop(loop);
        // The exception is checked by type alone; the exact text is looked up in the log.
        EXPECT_THROW(loop.Initialize(), std::logic_error);
        EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, c.error)) << engine.DumpLogs();
    }
}

TEST_F(FisherHouseBoatTest, TheFakeBoatAddsAThirdOfWhatIsMissingPerLoopAndNeverFills)
{
    // Nothing is wired, since the progress is worked out from the count passed in.
    FakeBuildingBoat& boat = Scene().CreateGameObject("FakeBoat").AddComponent<FakeBuildingBoat>();
    EXPECT_FLOAT_EQ(boat.GetProgressFromCompletedLoops(0), 0.0f);
    // A negative count is treated as no loops at all.
    EXPECT_FLOAT_EQ(boat.GetProgressFromCompletedLoops(-2), 0.0f);
    EXPECT_NEAR(boat.GetProgressFromCompletedLoops(1), 0.33f, 1e-6f);
    // Each loop adds 0.33 of the remainder: 0.33 + 0.67 * 0.33 = 0.5511, then 0.5511 + 0.4489 *
    // 0.33 = 0.699237. In general this is 1 - 0.67^n.
    EXPECT_NEAR(boat.GetProgressFromCompletedLoops(2), 0.5511f, 1e-6f);
    EXPECT_NEAR(boat.GetProgressFromCompletedLoops(3), 0.699237f, 1e-6f);
    // After 40 loops about 1e-7 is missing, which a float can still just tell from 1. For far
    // larger counts rounding alone would give 1, so the strict bound demands that the result be
    // held below it.
    EXPECT_LT(boat.GetProgressFromCompletedLoops(40), 1.0f);
    EXPECT_GT(boat.GetProgressFromCompletedLoops(40), 0.9999f);
    // A saved count near the int's top costs no more than a few dozen loops.
    EXPECT_LT(boat.GetProgressFromCompletedLoops(2147483647), 1.0f);
}

TEST_F(FisherHouseBoatTest, TheFakeBoatCountsOpenedStepsAndEachNewStepAsALoop)
{
    StaticRaidData& raid = Raid("camp", {{5, &stone}});
    EndlessRaidBringItemsFakeTarget& loop = Loop({&raid});
    // Only its event is in play here: it never starts.
    loop.GetGameObject().SetActive(false);
    // A step already opened at the start counts as one completed loop, which gives the first 0.33.
    OpenTileBySpendZone& pier = Step("Pier", true);
    OpenTileBySpendZone& slipway = Step("Slipway", false);
    AnimatedProgressBar& bar = Bar();
    FakeBuildingBoat& boat = Scene().CreateGameObject("FakeBoat").AddComponent<FakeBuildingBoat>();
    SetField(boat, "_buildTargets",
             std::vector<engine::Ref<OpenTileBySpendZone>>{engine::Ref<OpenTileBySpendZone>(pier),
                                                           engine::Ref<OpenTileBySpendZone>(slipway)});
    SetField(boat, "_playerTrigger", engine::Ref<Quorvane::Triggers::PlayerTrigger>(Trigger()));
    SetField(boat, "_progressBar", engine::Ref<AnimatedProgressBar>(bar));
    // The loop is handed over before Initialize, so that the boat knows the source of the
    // completion events when it starts.
    boat.Construct(loop);
    boat.Initialize();
    EXPECT_NEAR(boat.CompletedPercentage(), 0.33f, 1e-6f);
    // No frame has run yet, so the bar must take its first value at once and not ease up from 0.
    EXPECT_NEAR(bar.Fill(), 0.33f, 1e-6f);
    EXPECT_FALSE(bar.IsShown()) << "hidden until the hero comes by";

    // The new step raises the count from 1 to 2 and shows the bar, although the player's trigger
    // was never entered.
    Complete(slipway);
    EXPECT_EQ(boat.CompletedLoopsCount(), 2);
    EXPECT_NEAR(boat.CompletedPercentage(), 0.5511f, 1e-6f);
    EXPECT_TRUE(bar.IsShown());
    // The percentage changes with the event, but the bar eases towards it over the following
    // frames and needs this time to arrive.
    engine.StepSeconds(1.0);
    EXPECT_NEAR(bar.Fill(), 0.5511f, 1e-6f);
    EXPECT_EQ(bar.Label(), "55%");
    EXPECT_FALSE(bar.IsAnimating());

    // A finished raid loop counts like an opened step: the total goes from 2 to 3, which gives
    // 0.699237. The 1 passed along must not replace the count, as that would bring the progress
    // back to 0.33.
    loop.LoopCompleted.Raise(1);
    EXPECT_NEAR(boat.CompletedPercentage(), 0.699237f, 1e-6f);
}

TEST_F(FisherHouseBoatTest, TheRealBoatFillsInEqualPartsAndIsFullOnceTheFinishShowsAVariant)
{
    OpenTileBySpendZone& pier = Step("Pier", true);
    OpenTileBySpendZone& slipway = Step("Slipway", false);
    auto& finish = Scene().CreateGameObject("Finish").AddComponent<Quorvane::WorldJobs::Openers::WorldOpener>();
    engine::GameObject& scaffold = Scene().CreateGameObject("Scaffold");
    AnimatedProgressBar& bar = Bar();
    BuildingBoat& boat = Scene().CreateGameObject("Boat").AddComponent<BuildingBoat>();
    SetField(boat, "_finishTarget", engine::Ref<Quorvane::WorldJobs::Openers::WorldOpener>(finish));
    SetField(boat, "_buildTargets",
             std::vector<engine::Ref<OpenTileBySpendZone>>{engine::Ref<OpenTileBySpendZone>(pier),
                                                           engine::Ref<OpenTileBySpendZone>(slipway)});
    // The scaffold tells whether the boat regards itself as finished, as it has to stay on until
    // the last part is done.
    SetField(boat, "_objectsToDisable",
             std::vector<engine::Ref<engine::GameObject>>{engine::Ref<engine::GameObject>(scaffold)});
    SetField(boat, "_playerTrigger", engine::Ref<Quorvane::Triggers::PlayerTrigger>(Trigger()));
    SetField(boat, "_progressBar", engine::Ref<AnimatedProgressBar>(bar));
    EXPECT_FALSE(boat.IsInitialized()) << "held unstarted until asked";
    boat.Initialize();
    // The two steps and the finish make three equal parts, and the pier is already open.
    EXPECT_NEAR(boat.CompletedPercentage(), 1.0f / 3.0f, 1e-6f);
    EXPECT_TRUE(boat.ShouldShowUI());

    Complete(slipway);
    EXPECT_NEAR(boat.CompletedPercentage(), 2.0f / 3.0f, 1e-6f);
    // Both steps are open, yet the finish is still to come, so nothing may be switched off.
    EXPECT_TRUE(scaffold.ActiveSelf());

    // Raised by hand, so the opener needs no setup. The variant index 0 is a valid choice and must
    // count as finished.
    finish.VisualizedVariant.Raise(finish, 0);
    EXPECT_FLOAT_EQ(boat.CompletedPercentage(), 1.0f);
    EXPECT_FALSE(scaffold.ActiveSelf()) << "finished: the scaffold goes";
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bar.Fill(), 1.0f);
    EXPECT_EQ(bar.Label(), "100%");
}

TEST_F(FisherHouseBoatTest, TheBarsLabelRoundsHalvesToEvenAndItsEasingStopsAtTheTarget)
{
    AnimatedProgressBar& bar = Bar();
    // 0.125 and 0.375 have exact float values, so 12.5 and 37.5 are true ties: the first goes down
    // to the even 12, the second up to the even 38. A fill of 1.7 shows that the label is capped
    // at 100%.
    for (const auto& [fill, label] : std::vector<std::pair<float, std::string>>{
             {0.125f, "12%"}, {0.375f, "38%"}, {0.0f, "0%"}, {1.0f, "100%"}, {1.7f, "100%"}})
    {
        bar.Initialize(fill);
        EXPECT_EQ(bar.Label(), label) << fill;
    }
    // Starting the same bar again drops the 1.7 left by the loop, so the easing begins at a known
    // 0.
    bar.Initialize(0.0f);
    EXPECT_FALSE(bar.IsAnimating());
    bar.AnimateToFill(0.5f);
    EXPECT_TRUE(bar.IsAnimating());
    // A tenth of a second falls inside the easing, so the fill must lie strictly between start and
    // target; a jump or a standstill would fail here.
    engine.StepSeconds(0.1);
    EXPECT_GT(bar.Fill(), 0.0f);
    EXPECT_LT(bar.Fill(), 0.5f);
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.5f);
    EXPECT_FALSE(bar.IsAnimating()) << "no per-frame work once there";
    // No frame runs between the jump and the checks, so fill and label must both change within the
    // call, downwards as well.
    bar.JumpToFill(0.25f);
    EXPECT_FLOAT_EQ(bar.Fill(), 0.25f);
    EXPECT_EQ(bar.Label(), "25%");
}

} // namespace
