// The detailed arrows over a small production chain, Wood -> Bread, as the hero and the piles change: where the
// arrows go at each change, each 2 s late; a request for the place already shown cancels a pending one; nothing
// moves while items fly; the paid zone's arrows; and the designer's errors.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/level/Arrows/ArrowPathVisualization.h"
#include "game/level/Arrows/ArrowsToLevelProgression.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"
#include "game/level/Tutorial/Contracts/DetailedJobData.h"
#include "tests/game/economy/WorldJobs/StubMetaStorage.h"
#include "tests/game/economy/WorldJobs/WorldJobsFixture.h"
#include "tests/game/economy/WorldResources/EconomyFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Environment::PointingArrows::ArrowPathVisualization;
using Quorvane::Environment::PointingArrows::ArrowsToLevelProgression;
using Quorvane::SpendZones::ResourceSpendZone;
using Quorvane::SpendZones::SpendData;
using Quorvane::Tutorial::DetailedArrows::DetailedArrowsTutorial;
using Quorvane::Tutorial::DetailedArrows::DetailedJobData;
using Quorvane::Tutorial::DetailedArrows::TargetState;

// Where each place of the chain has its working point. [Units: wu]
const engine::Vector3 Woodcutter{10.0f, 0.0f, 0.0f};
// The points all differ, so a position read from the arrows identifies one place. A pile's point
// belongs to the job that collects from it, not to the pile object itself.
const engine::Vector3 WoodPileSpot{10.0f, 0.0f, 5.0f};
const engine::Vector3 Bakery{0.0f, 0.0f, 10.0f};
const engine::Vector3 BreadPileSpot{5.0f, 0.0f, 10.0f};
// Unlike the other points, this one is the position of the zone itself, as a spend zone has no job
// state to stand at.
const engine::Vector3 ZoneSpot{-6.0f, 0.0f, 0.0f};
// A second woodcutter, further from the hero than the first.
const engine::Vector3 FarWoodcutter{20.0f, 0.0f, 0.0f};

// Builds the whole chain in the constructor but leaves the tutorial to each test, so a test can
// replace or spoil entries before Tutorial() or Guiding() takes them. Lay, Take and Store then
// change what lies on the piles and with the hero, and raised events stand in for the progression
// and the zone. The chosen target state can be read at once, while the arrows' position follows
// only after the delay, so the tests step the engine between a change and its check.
class DetailedArrowsGuidanceTest : public EconomyTest
{
protected:
    // The two kinds are references, so they have to be bound in the initializer list. In the body
    // the order follows the dependencies: the hero before the arrows that follow it, jobs and
    // piles before the entries that link them, and woodData before breadData, which names it as
    // its previous job.
    DetailedArrowsGuidanceTest() : wood(MakeKind("Wood")), bread(MakeKind("Bread"))
    {
        heroHolder = &MakeHolder(5);
        heroStorage = &Make<StubMetaStorage>("Inventory");
        hero = &Make<Quorvane::Characters::Player>("Hero");
        SetField(*hero, "_resourcesHolder", engine::Ref<WorldResourcesHolder>(*heroHolder));
        hero->Construct(engine::Ref<Quorvane::MetaStorages::IMetaStorage>(heroStorage), {}, {}, {});

        progression = &Make<Quorvane::Progression::LevelProgression>("Progression");
        arrows = &Make<ArrowPathVisualization>("Arrows");
        following = &Make<ArrowsToLevelProgression>("Following");
        following->Construct(*hero, *progression, *arrows);

        zone = &Make<ResourceSpendZone>("Zone");
        zone->GetTransform().SetPosition(ZoneSpot);
        // The zone asks for two Bread, so a single one in the hero's hands or inventory is not
        // enough to fill it but still gives the hero something to spend there.
        zone->SetCustomTargetResourcesToSpend({SpendData(2, &bread)});
        opener = &Make<Quorvane::WorldJobs::Openers::WorldOpener>("BakeryOpener");
        SetField(*opener, "_spendZone", engine::Ref<ResourceSpendZone>(*zone));

        woodJob = &StartedJob("Woodcutter", Woodcutter, woodcutterState);
        woodPile = &PileWithJob("WoodPile", WoodPileSpot);
        bakeJob = &StartedJob("Bakery", Bakery, bakeryState);
        oven = &MakeHolder(3);
        breadPile = &PileWithJob("BreadPile", BreadPileSpot);
        woodData = &Entry("WoodData", wood, *woodJob, *woodPile, {}, {});
        // Bread is fed from the oven and comes after Wood. With nothing made yet, the guidance can
        // therefore walk back from the bakery to the woodcutter.
        breadData = &Entry("BreadData", bread, *bakeJob, *breadPile, {oven}, {woodData});
    }

    // The object's name matters: the error texts checked below quote it, as in "DetailedJobData
    // 'WoodData'".
    template <class T> T& Make(const std::string& name)
    {
        return ActiveScene().CreateGameObject(name).AddComponent<T>();
    }

    // A started job whose one state stands at the point.
    WorldJob& StartedJob(const std::string& name, const engine::Vector3& at, TestState*& state)
    {
        // Handed back through the reference so that a test can change the state later, as the
        // chain test does when it marks the bakery as producing.
        state = &Make<TestState>(name + "State");
        state->GetTransform().SetPosition(at);
        WorldJob& job = Make<WorldJob>(name);
        job.GetTransform().SetPosition(at);
        // The states are set before Initialize and StartWorking. A job that goes through neither
        // has no current state, which the idle bakery in a later test relies on.
        SetField(job, "_jobStates", std::vector<engine::Ref<WorldJobState>>{engine::Ref<WorldJobState>(*state)});
        job.Initialize();
        job.StartWorking();
        return job;
    }

    // A pile under an object whose own job (collecting from it) works at the point.
    TestHolder& PileWithJob(const std::string& name, const engine::Vector3& at)
    {
        // The state is needed only while the job is being built, so the pointer is not kept.
        TestState* state = nullptr;
        WorldJob& job = StartedJob(name + "Job", at, state);
        TestHolder& pile = MakeHolder(5);
        // The parent is what ties a pile to its job: the entry finds WoodPileJob above WoodPile. A
        // pile left without such a parent is reported as having no valid storage job.
        pile.GetTransform().SetParent(&job.GetTransform());
        pile.GetGameObject().SetName(name);
        return pile;
    }

    // Fills the private fields a designer would link in the editor. The raw pointers are turned
    // into Refs one by one.
    DetailedJobData& Entry(const std::string& name, WorldResourceType& kind, WorldJob& produce,
                           WorldResourcesHolder& result, std::vector<WorldResourcesHolder*> feeding,
                           std::vector<DetailedJobData*> previous)
    {
        auto& data = Make<DetailedJobData>(name);
        SetField(data, "_resultResource", engine::Ref<WorldResourceType>(kind));
        SetField(data, "_produceJob", engine::Ref<WorldJob>(produce));
        SetField(data, "_resultResourceStorage", engine::Ref<WorldResourcesHolder>(result));
        SetField(data, "_preProducingStorages",
                 std::vector<engine::Ref<WorldResourcesHolder>>(feeding.begin(), feeding.end()));
        SetField(data, "_previousJobs", std::vector<engine::Ref<DetailedJobData>>(previous.begin(), previous.end()));
        return data;
    }

    // Only constructs the tutorial. Initialize is left to the caller, because some tests first set
    // _startsAfter and others expect Initialize to throw. A null pointer in the list becomes an
    // empty slot.
    DetailedArrowsTutorial& Tutorial(std::vector<DetailedJobData*> entries)
    {
        auto& tutorial = Make<DetailedArrowsTutorial>("Tutorial");
        SetField(tutorial, "_jobsAndResourceData",
                 std::vector<engine::Ref<DetailedJobData>>(entries.begin(), entries.end()));
        tutorial.Construct(*progression, *hero, *arrows, *following);
        return tutorial;
    }

    // The guidance running over the chain, the bakery's zone shown and its first destination applied.
    DetailedArrowsTutorial& Guiding()
    {
        // With nothing made or carried, the first destination is the woodcutter, and stepping the
        // full 2 s means the arrows already stand there when a test begins its own change.
        DetailedArrowsTutorial& tutorial = Tutorial({breadData, woodData});
        tutorial.Initialize();
        progression->ShowedNewTarget().Raise(*opener);
        engine.StepSeconds(2.0);
        return tutorial;
    }

    // One item of the kind onto the pile; it counts there from now on, flying or not.
    void Lay(WorldResourcesHolder& pile, WorldResourceType& kind)
    {
        EXPECT_TRUE(pile.TryAddResource(MakeItem("Item" + std::to_string(items++), &kind)));
    }
    void Take(WorldResourcesHolder& pile)
    {
        // The assertion returns from Take alone, not from the calling test. The removed item is
        // switched off so that it does not stay active in the scene.
        WorldResource* item = pile.RemoveLastStoredResource();
        ASSERT_NE(item, nullptr);
        item->GetGameObject().SetActive(false);
    }
    void Store(WorldResourceType& kind, int count)
    {
        // The count is replaced, not added to, and the event is raised even for 0. Store(wood, 0)
        // therefore also serves as a plain signal that makes the guidance choose again.
        heroStorage->counts[&kind] = count;
        heroStorage->AddedNewResource().Raise(*heroStorage, kind);
    }

    // The arrows stay where they were for 1.875 s after a change and stand at the point once 2 s have passed.
    void ExpectArrowsMoveTwoSecondsLaterTo(const engine::Vector3& point, const engine::Vector3& before)
    {
        // A frame lasts 0.125 s, so 15 frames make 1.875 s and the 16th below reaches exactly 2 s.
        // The engine must not be stepped between the change and this call, or the arrows would
        // move early.
        for (int frame = 0; frame < 15; ++frame)
            engine.Step();
        EXPECT_EQ(arrows->TargetPosition(), before) << "too early";
        engine.Step();
        EXPECT_EQ(arrows->TargetPosition(), point) << "2 s after the change";
        EXPECT_TRUE(arrows->IsShowingPath());
    }

    WorldResourceType& wood;
    WorldResourceType& bread;
    // The pointers from here on do not own anything; the objects belong to the scene. Tests may
    // point woodData and breadData at fresh entries, but only before the tutorial is built from
    // them.
    TestHolder* heroHolder = nullptr;
    StubMetaStorage* heroStorage = nullptr;
    Quorvane::Characters::Player* hero = nullptr;
    Quorvane::Progression::LevelProgression* progression = nullptr;
    ArrowPathVisualization* arrows = nullptr;
    ArrowsToLevelProgression* following = nullptr;
    ResourceSpendZone* zone = nullptr;
    Quorvane::WorldJobs::Openers::WorldOpener* opener = nullptr;
    TestState* woodcutterState = nullptr;
    TestState* bakeryState = nullptr;
    WorldJob* woodJob = nullptr;
    TestHolder* woodPile = nullptr;
    WorldJob* bakeJob = nullptr;
    TestHolder* oven = nullptr;
    TestHolder* breadPile = nullptr;
    DetailedJobData* woodData = nullptr;
    DetailedJobData* breadData = nullptr;
    // A running number that gives each laid item its own name, Item0, Item1 and so on.
    int items = 0;
};

TEST_F(DetailedArrowsGuidanceTest, TheArrowsWalkTheChainBackToWhatCanMoveNextEachTwoSecondsAfterItsChange)
{
    DetailedArrowsTutorial& tutorial = Tutorial({breadData, woodData});
    tutorial.Initialize();
    EXPECT_TRUE(tutorial.IsGuiding()) << "no _startsAfter: at once";
    // Guiding switches off the arrows that follow the progression, because both drive the same
    // ArrowPathVisualization and would otherwise point it at different places.
    EXPECT_FALSE(following->AutoUpdateArrowsWithLevelProgression());
    // The job was never set on the entry; it is the one above the pile in the hierarchy, and not
    // the woodcutter's own producing job.
    EXPECT_EQ(woodData->ResultStorageJob()->GetGameObject().Name(), "WoodPileJob");

    struct Change
    {
        const char* what;
        std::function<void()> change;
        TargetState state;
        engine::Vector3 arrows;
    };
    // The rows build on each other: each starts from the items and the arrow position the previous
    // one left, so they cannot be reordered or run alone. For example, the Bread row first takes
    // away the Wood that the row before gave to the hero. Neighbouring rows also have different
    // destinations, without which the "too early" check would prove nothing.
    const std::vector<Change> changes{
        {"the zone's step is shown, nothing made yet: the first job of the chain",
         [this] { progression->ShowedNewTarget().Raise(*opener); }, TargetState::Job, Woodcutter},
        {"a Wood on its pile: the pile", [this] { Lay(*woodPile, wood); }, TargetState::Job, WoodPileSpot},
        {"the hero carries it: the bakery", [this] { Take(*woodPile), Lay(*heroHolder, wood); }, TargetState::Job,
         Bakery},
        {"a Bread on its pile: the pile, by the storage rule", [this] { Take(*heroHolder), Lay(*breadPile, bread); },
         TargetState::Storage, BreadPileSpot},
        {"the Bread in the hero's inventory: the zone", [this] { Take(*breadPile), Store(bread, 1); },
         TargetState::SpendZone, ZoneSpot},
        {"spent, the oven full: the bakery", [this] { Lay(*oven, wood), Store(bread, 0); }, TargetState::Job, Bakery},
        {"the oven empty again, nothing anywhere: back to the woodcutter", [this] { Take(*oven), Store(wood, 0); },
         TargetState::Job, Woodcutter},
        {"the bakery producing: the bakery",
         [this]
         {
             // Setting the field raises no event, so a Bread is laid on the hero and taken again:
             // the guidance gets a reason to choose anew and the hero ends up empty-handed as
             // before.
             SetField(*bakeryState, "_isProducingState", true);
             Lay(*heroHolder, bread), Take(*heroHolder);
         },
         TargetState::Job, Bakery},
    };
    engine::Vector3 before = arrows->TargetPosition();
    for (const Change& change : changes)
    {
        SCOPED_TRACE(change.what);
        change.change();
        // The state is chosen in the same call as the change, so it is checked before any frame
        // has passed; only the arrows wait.
        EXPECT_EQ(tutorial.CurrentTargetState(), change.state);
        ExpectArrowsMoveTwoSecondsLaterTo(change.arrows, before);
        before = arrows->TargetPosition();
    }
}

TEST_F(DetailedArrowsGuidanceTest, AskingBackForThePlaceShownCancelsThePendingChangeAndTheArrowsNeverMove)
{
    DetailedArrowsTutorial& tutorial = Guiding();
    ASSERT_EQ(arrows->TargetPosition(), Woodcutter);
    Lay(*woodPile, wood);
    EXPECT_TRUE(tutorial.TargetChanger().IsChangingTarget());
    // Half of the 2 s delay, so the change to the pile is still waiting when the Wood disappears
    // again.
    engine.StepSeconds(1.0);
    Take(*woodPile);
    // The pile's removal is heard through the holder's event only when it is raised: take it as the game does.
    woodPile->WorldResourceRemoved().Raise(*woodPile, MakeItem("Gone", &wood));
    EXPECT_FALSE(tutorial.TargetChanger().IsChangingTarget()) << "back at the woodcutter: nothing waits";
    // Longer than a full delay, so a change that was still waiting, or had started over, would
    // have been applied by now.
    engine.StepSeconds(3.0);
    EXPECT_EQ(arrows->TargetPosition(), Woodcutter);
}

TEST_F(DetailedArrowsGuidanceTest, NothingMovesTheArrowsWhileTheHerosPaidItemsStillFly)
{
    Guiding();
    Store(bread, 1);
    // One Bread in the inventory against the two the zone needs: after the delay the arrows stand
    // at the zone, the starting point for the payment.
    engine.StepSeconds(2.0);
    ASSERT_EQ(arrows->TargetPosition(), ZoneSpot);
    // A Bread paid from the inventory: its unit applied while another still flies from the hero's hands.
    Store(bread, 0);
    heroStorage->counts[&bread] = 0;
    // The Wood has only just been laid and is still on its way to the hero when the zone reports
    // its payment, as the HasMovingItems check confirms. It already counts as carried, which makes
    // the bakery the next place.
    Lay(*heroHolder, wood);
    zone->ResourceSpent.Raise(*zone, bread);
    engine.StepSeconds(0.0);
    EXPECT_TRUE(heroHolder->HasMovingItems());
    // Covers the 2 s delay with half a second to spare.
    engine.StepSeconds(2.5);
    EXPECT_EQ(arrows->TargetPosition(), Bakery) << "the hero's own changes still count";
}

TEST_F(DetailedArrowsGuidanceTest, APaidZoneHidesTheArrowsUntilTheNextStepAndLetsGoOfTheZone)
{
    DetailedArrowsTutorial& tutorial = Guiding();
    ASSERT_TRUE(arrows->IsShowingPath());
    // Puts a change to the pile in waiting first; without it, the check that nothing is pending
    // after the payment would hold trivially.
    Lay(*woodPile, wood);
    zone->AllResourcesSpent.Raise(*zone);
    EXPECT_FALSE(arrows->IsShowingPath());
    EXPECT_FALSE(tutorial.TargetChanger().IsChangingTarget()) << "the pile's pending change is dropped";
    engine.StepSeconds(3.0);
    EXPECT_FALSE(arrows->IsShowingPath()) << "hidden until the next step";
    // Neither event of the zone has a listener left, so a later report from the paid zone cannot
    // reach the guidance.
    EXPECT_EQ(zone->ResourceSpent.Count(), 0);
    EXPECT_EQ(zone->AllResourcesSpent.Count(), 0);
}

TEST_F(DetailedArrowsGuidanceTest, AZonePaidAfterTheNextZonesStepWasShownLeavesThatStepsArrowsAlone)
{
    // The tile's step completes inside its zone's report: the next step is shown before this tutorial hears it.
    auto& tileZone = Make<ResourceSpendZone>("TileZone");
    tileZone.GetTransform().SetPosition(engine::Vector3{0.0f, 0.0f, -8.0f});
    // One Wood is all this zone needs, so the single Wood laid on the hero below sends the arrows
    // straight to it.
    tileZone.SetCustomTargetResourcesToSpend({SpendData(1, &wood)});
    auto& tile = Make<Quorvane::WorldJobs::Openers::WorldOpener>("Tile");
    SetField(tile, "_spendZone", engine::Ref<ResourceSpendZone>(tileZone));
    DetailedArrowsTutorial& tutorial = Tutorial({breadData, woodData});
    tutorial.Initialize();
    Lay(*heroHolder, wood);
    progression->ShowedNewTarget().Raise(tile);
    engine.StepSeconds(2.0);
    ASSERT_EQ(arrows->TargetPosition(), tileZone.GetTransform().Position());
    // Leaves the hero with nothing, so the next step has to lead back to the woodcutter and not on
    // to the bakery.
    Take(*heroHolder);

    // The order of these two events is the point of the test: the new step is shown while the old
    // zone has yet to report. The guidance must tell the zones apart, because treating the late
    // report as its current zone's would hide the arrows and drop the change just requested.
    progression->ShowedNewTarget().Raise(*opener);
    tileZone.AllResourcesSpent.Raise(tileZone);
    EXPECT_EQ(tileZone.AllResourcesSpent.Count(), 0) << "the paid zone is let go";
    // The one listener here is the guidance on the new zone; letting go of the old zone must not
    // touch it.
    EXPECT_EQ(zone->AllResourcesSpent.Count(), 1);
    EXPECT_TRUE(arrows->IsShowingPath());
    EXPECT_TRUE(tutorial.TargetChanger().IsChangingTarget()) << "the woodcutter, asked for by the new step";
    engine.StepSeconds(2.0);
    EXPECT_TRUE(arrows->IsShowingPath());
    EXPECT_EQ(arrows->TargetPosition(), Woodcutter);
}

TEST_F(DetailedArrowsGuidanceTest, TheGuidanceWaitsForItsStepToComplete)
{
    DetailedArrowsTutorial& tutorial = Tutorial({breadData, woodData});
    auto& first = Make<Quorvane::WorldJobs::Openers::WorldOpener>("FirstStep");
    // Has to be set before Initialize, which starts guiding at once when the field is empty.
    SetField(tutorial, "_startsAfter", engine::Ref<Quorvane::Level::Progression::ProgressTarget>(first));
    tutorial.Initialize();
    EXPECT_FALSE(tutorial.IsGuiding());
    EXPECT_TRUE(following->AutoUpdateArrowsWithLevelProgression());
    progression->ShowedNewTarget().Raise(*opener);
    engine.StepSeconds(3.0);
    EXPECT_FALSE(arrows->IsShowingPath()) << "the progression's own arrows guide meanwhile";
    first.Completed.Raise(first);
    EXPECT_TRUE(tutorial.IsGuiding());
    EXPECT_FALSE(following->AutoUpdateArrowsWithLevelProgression());
    // The step reports twice. A second start would subscribe again and the count below would be 2.
    first.Completed.Raise(first);
    EXPECT_EQ(progression->ShowedNewTarget().Count(), 1) << "started once";
}

TEST_F(DetailedArrowsGuidanceTest, AJobOrAJobStateMissingWhenPointingLeavesTheArrowsAndLogsIt)
{
    // The woodcutter's pile has no job of its own: the pile's turn finds none.
    TestHolder& loosePile = MakeHolder(3);
    loosePile.GetGameObject().SetName("LoosePile");
    woodData = &Entry("WoodData", wood, *woodJob, loosePile, {}, {});
    // breadData is rebuilt too, because the one from the constructor still names the old woodData
    // as its previous job. Both have to be in place before Guiding() builds the tutorial from
    // them.
    breadData = &Entry("BreadData", bread, *bakeJob, *breadPile, {oven}, {woodData});
    Guiding();
    ASSERT_EQ(arrows->TargetPosition(), Woodcutter);
    // The Wood makes the pile the next place to go. Without a job there is no point to aim at, so
    // the error is logged and the arrows keep their place.
    Lay(loosePile, wood);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Job is NULL! Target Job BreadData")) << engine.DumpLogs();
    Take(loosePile);
    // A bakery that never started has no state to stand at.
    auto& idle = Make<WorldJob>("IdleBakery");
    // Changed while the guidance is already running: the entry's job is looked up when the arrows
    // are to be pointed, so the carried Wood below now leads to the idle bakery.
    SetField(*breadData, "_produceJob", engine::Ref<WorldJob>(idle));
    Lay(*heroHolder, wood);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Job state is NULL! Job IdleBakery")) << engine.DumpLogs();
    engine.StepSeconds(3.0);
    EXPECT_EQ(arrows->TargetPosition(), Woodcutter) << "the arrows stay";
}

TEST_F(DetailedArrowsGuidanceTest, APileWithoutAJobOfItsOwnIsLoggedAndPassedOverByTheStorageRule)
{
    TestHolder& loosePile = MakeHolder(3);
    loosePile.GetGameObject().SetName("LoosePile");
    DetailedJobData& loose = Entry("LooseBread", bread, *bakeJob, loosePile, {}, {woodData});
    TestHolder& ownPile = MakeHolder(3);
    // This pile does have a job above it, but it is the one that produces the Bread. Pointing at
    // it would send the hero to the oven's working place instead of a place to collect, so it is
    // rejected like a missing job.
    ownPile.GetTransform().SetParent(&bakeJob->GetTransform());
    ownPile.GetGameObject().SetName("OvenPile");
    DetailedJobData& own = Entry("OvenBread", bread, *bakeJob, ownPile, {}, {woodData});
    // The two rejected entries stand ahead of breadData in the list and also make Bread, so the
    // storage rule has to get past them to reach the pile it can use.
    DetailedArrowsTutorial& tutorial = Tutorial({&loose, &own, breadData, woodData});
    tutorial.Initialize();
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Result Storage Job For LoosePile In Not Valid!"));
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, "Result Storage Job For OvenPile In Not Valid!"))
        << "the producing job is not the pile's";
    progression->ShowedNewTarget().Raise(*opener);
    Lay(loosePile, bread);
    // Both piles now hold Bread, but only this one has a job to point at, so it has to be the
    // destination although the loose pile was filled first.
    Lay(*breadPile, bread);
    engine.StepSeconds(2.0);
    EXPECT_EQ(tutorial.CurrentTargetState(), TargetState::Storage);
    EXPECT_EQ(arrows->TargetPosition(), BreadPileSpot);
}

TEST_F(DetailedArrowsGuidanceTest, TheClosestProducerWinsWhenTheChainForks)
{
    TestState* farState = nullptr;
    WorldJob& farJob = StartedJob("FarWoodcutter", FarWoodcutter, farState);
    TestHolder& farPile = PileWithJob("FarPile", FarWoodcutter);
    DetailedJobData& farWood = Entry("FarWood", wood, farJob, farPile, {}, {});
    // The farther woodcutter is listed first, so taking the first entry instead of the nearest
    // would fail the test. Seen from the origin the two are 20 and 10 away.
    SetField(*breadData, "_previousJobs",
             std::vector<engine::Ref<DetailedJobData>>{engine::Ref<DetailedJobData>(farWood),
                                                       engine::Ref<DetailedJobData>(*woodData)});
    // Only the Bread entry is given; both woodcutters are reached through its _previousJobs.
    Tutorial({breadData}).Initialize();
    progression->ShowedNewTarget().Raise(*opener);
    engine.StepSeconds(2.0);
    EXPECT_EQ(arrows->TargetPosition(), Woodcutter);
    // The hero now stands at the far woodcutter, so the distances become 0 and 10 and the choice
    // turns round. Store(wood, 0) changes no amount but gives the guidance a reason to choose
    // again.
    hero->GetTransform().SetPosition(FarWoodcutter);
    Store(wood, 0);
    engine.StepSeconds(2.0);
    EXPECT_EQ(arrows->TargetPosition(), FarWoodcutter);
}

TEST_F(DetailedArrowsGuidanceTest, TheDesignersMissingLinksAndCyclesAreErrorsNamingTheComponentAndTheField)
{
    // Each error is the complete text. It is compared for equality with the exception and also
    // looked up in the log, so a change of wording has to be made here as well.
    struct Case
    {
        const char* what;
        std::function<void()> spoil;
        const char* error;
    };
    const std::vector<Case> cases{
        {"no resource", [this] { SetField(*woodData, "_resultResource", engine::Ref<WorldResourceType>()); },
         "DetailedJobData 'WoodData' has no _resultResource"},
        {"no job", [this] { SetField(*woodData, "_produceJob", engine::Ref<WorldJob>()); },
         "DetailedJobData 'WoodData' has no _produceJob"},
        {"no storage", [this] { SetField(*breadData, "_resultResourceStorage", engine::Ref<WorldResourcesHolder>()); },
         "DetailedJobData 'BreadData' has no _resultResourceStorage"},
        {"an empty feeding slot",
         [this]
         {
             SetField(*breadData, "_preProducingStorages",
                      std::vector<engine::Ref<WorldResourcesHolder>>{engine::Ref<WorldResourcesHolder>()});
         },
         "DetailedJobData 'BreadData' has an empty slot in _preProducingStorages"},
        {"an empty previous slot",
         [this] {
             SetField(*breadData, "_previousJobs",
                      std::vector<engine::Ref<DetailedJobData>>{engine::Ref<DetailedJobData>()});
         },
         "DetailedJobData 'BreadData' has an empty slot in _previousJobs"},
        {"a cycle",
         [this]
         {
             // Closes the ring between the two entries. The search starts from breadData, the
             // first in the list, which is why the path in the message begins and ends with
             // BreadData.
             SetField(*woodData, "_previousJobs",
                      std::vector<engine::Ref<DetailedJobData>>{engine::Ref<DetailedJobData>(*breadData)});
         },
         "DetailedJobData 'BreadData' comes back to itself through _previousJobs: BreadData -> WoodData -> BreadData"},
        {"a step naming itself",
         [this]
         {
             // Here the search also enters through BreadData, but the message holds only the loop
             // itself, WoodData -> WoodData, and not the way that led to it.
             SetField(*woodData, "_previousJobs",
                      std::vector<engine::Ref<DetailedJobData>>{engine::Ref<DetailedJobData>(*woodData)});
         },
         "DetailedJobData 'WoodData' comes back to itself through _previousJobs: WoodData -> WoodData"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh chain.
        woodData = &Entry("WoodData", wood, *woodJob, *woodPile, {}, {});
        // Built after woodData so that it refers to the new one, and both before spoil(), whose
        // lambdas read these members at the time they are called. A link spoiled by the previous
        // case is thus left behind on entries no longer used.
        breadData = &Entry("BreadData", bread, *bakeJob, *breadPile, {oven}, {woodData});
        c.spoil();
        DetailedArrowsTutorial& tutorial = Tutorial({breadData, woodData});
        // Cleared so that an error logged by an earlier case or during construction cannot satisfy
        // the check below.
        engine.Logs().Clear();
        try
        {
            tutorial.Initialize();
            // Reached only if Initialize returns normally. It records a failure and lets the
            // remaining checks and cases run.
            ADD_FAILURE() << "no error";
        }
        catch (const std::exception& error)
        {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error, c.error)) << engine.DumpLogs();
        EXPECT_FALSE(tutorial.IsGuiding());
    }

    // A list with one null element, not an empty list: the slot exists and holds nothing.
    DetailedArrowsTutorial& holed = Tutorial({nullptr});
    EXPECT_THROW(holed.Initialize(), std::exception);
    EXPECT_TRUE(engine.HasLog(engine::LogLevel::Error,
                              "DetailedArrowsTutorial 'Tutorial' has an empty slot in _jobsAndResourceData"));
}

TEST_F(DetailedArrowsGuidanceTest, TheHerosCountAndWhatTheZoneStillNeedsCountCarriedAndStoredItems)
{
    struct Case
    {
        const char* what;
        int carriedBread;
        int storedBread;
        int carriedWood;
        int paidBread;
        int breadCount;
        bool hasSomethingToSpend;
    };
    // The zone always asks for two Bread, less what is already paid. Paid in full means 2 - 2 = 0
    // still needed, so the hero's two Bread have nowhere to go and the answer is false; with one
    // paid, 2 - 1 = 1 is needed and one stored Bread is enough for true.
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0, false},
        {"carried", 2, 0, 0, 0, 2, true},
        {"stored", 0, 3, 0, 0, 3, true},
        {"both add up", 1, 2, 0, 0, 3, true},
        {"another kind only", 0, 0, 2, 0, 0, false},
        {"the zone paid in full", 1, 1, 0, 2, 2, false},
        {"partly paid", 0, 1, 0, 1, 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The hero's pile is shared by the cases, so it is emptied first; otherwise the two Bread
        // of the "carried" row would be added to the count of the next one.
        while (heroHolder->HasStoredResources())
            Take(*heroHolder);
        for (int i = 0; i < c.carriedBread; ++i)
            Lay(*heroHolder, bread);
        for (int i = 0; i < c.carriedWood; ++i)
            Lay(*heroHolder, wood);
        heroStorage->counts.clear();
        // Written directly and without the event, since the two static functions read the amounts
        // when called and no tutorial is listening here.
        heroStorage->counts[&bread] = c.storedBread;
        SpendData data(2, &bread);
        data.SetSpentAmount(c.paidBread);
        // Replaces the zone's whole list, so the amount paid in one case does not carry over to
        // the next.
        zone->SetCustomTargetResourcesToSpend({data});
        EXPECT_EQ(DetailedArrowsTutorial::CharactersResourcesOfTypeCount(*hero, &bread), c.breadCount);
        EXPECT_EQ(DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(*hero, *zone),
                  c.hasSomethingToSpend);
    }
    EXPECT_EQ(DetailedArrowsTutorial::CharactersResourcesOfTypeCount(*hero, nullptr), 0);
    // A character that was never given a holder or a storage; both functions have to accept that
    // and find nothing.
    auto& bare = Make<Quorvane::Characters::Character>("Bare");
    EXPECT_EQ(DetailedArrowsTutorial::CharactersResourcesOfTypeCount(bare, &bread), 0) << "no pile, no inventory";
    EXPECT_FALSE(DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(bare, *zone));
}

TEST(ArrowTargetChangerTest, ARepeatedRequestKeepsItsTimeAndANewOneStartsItOver)
{
    // The engine is here only to provide a Transform for the hero. The changer's time comes from
    // the Update calls below and not from frames.
    engine::testing::TestEngine engine;
    engine->Scenes().RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadScene("Test");
    engine::Transform& hero = engine->Scenes().ActiveScene()->CreateGameObject("Hero").GetTransform();
    Quorvane::Tutorial::DetailedArrows::ArrowTargetChanger changer;
    std::vector<engine::Vector3> applied;
    changer.ArrowsPathChanged().Subscribe([&](engine::Transform&, const engine::Vector3& to)
                                          { applied.push_back(to); });
    const engine::Vector3 a{1.0f, 0.0f, 0.0f}, b{2.0f, 0.0f, 0.0f};

    changer.ChangePath(hero, a);
    changer.Update(1.5f);
    // Asked for again after 1.5 s, a millionth of a unit away. The wait goes on, so the next 0.5 s
    // completes the 2 s; had it started over, nothing would have been applied yet.
    changer.ChangePath(hero, a + engine::Vector3{1e-6f, 0.0f, 0.0f});
    changer.Update(0.5f);
    ASSERT_EQ(applied.size(), 1u) << "the same place within the tolerance keeps its time";
    EXPECT_NEAR(applied[0].x, a.x, 1e-5f);

    changer.ChangePath(hero, b);
    changer.Update(1.5f);
    // One thousandth away from the place shown, this already counts as a different place and
    // replaces the waiting b. The time starts at zero: 1.9 s later nothing has been applied,
    // although 3.4 s have passed since b was requested, and the last 0.1 s completes the wait.
    changer.ChangePath(hero, a + engine::Vector3{0.0f, 0.0f, 0.001f});
    changer.Update(1.9f);
    EXPECT_EQ(applied.size(), 1u) << "a different place starts the wait over";
    changer.Update(0.1f);
    ASSERT_EQ(applied.size(), 2u);

    changer.ChangePath(hero, b);
    // Stops the wait but does not forget the place: 5 s pass without a change, and ForceChangePath
    // afterwards still applies b, without any delay.
    changer.DisableChangingPath();
    changer.Update(5.0f);
    EXPECT_EQ(applied.size(), 2u) << "dropped";
    changer.ForceChangePath();
    EXPECT_EQ(applied.size(), 3u) << "the waiting place is applied when forced";
    EXPECT_EQ(applied.back(), b);
}

} // namespace
} // namespace QuorvaneTests
