/*
 * Drives openers through spend zones, progressions and stored values, and checks which visual
 * variant ends up shown, saved and reported. Test targets append the calls they get to one shared
 * journal, so the order of calls can be compared across targets. An opener is first wired by hand,
 * then either set up alone or handed to a progression that is loaded and activated afterwards.
 * Saved values are read back under keys that begin with the opener's name. Tests of loading either
 * write those keys first or restart the world and build openers with the same names, which then
 * find the earlier values.
 */
#include "game/core/SaveLoad/UniqueObjectData.h"
#include "game/economy/Openers/Contracts/OpenTarget.h"
#include "game/economy/Openers/JobWorldOpener.h"
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/WorldJobs/JobStates/WaitForCustomRequestState.h"
#include "game/economy/WorldJobs/JobVisualData.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressionGroup.h"
#include "tests/game/economy/support/EconomyWorld.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace QuorvaneTests
{
namespace
{

using Quorvane::OpenTarget;
using Quorvane::Core::SaveLoad::UniqueObjectData;
using Quorvane::Level::Progression::ProgressTarget;
using Quorvane::Progression::LevelProgression;
using Quorvane::Progression::ProgressionGroup;
using Quorvane::Progression::SavingType;
using Quorvane::WorldJobs::StaticOpenVisualData;
using Quorvane::WorldJobs::WorldJobStaticOpenVisualData;
using Quorvane::WorldJobs::Openers::IVisualOpenable;
using Quorvane::WorldJobs::Openers::JobWorldOpener;
using Quorvane::WorldJobs::Openers::WorldOpener;

// A target with a number of looks that writes what it is asked to a journal ("Name.Active(1)", "Name.Look(2)").
class TestOpenTarget final : public OpenTarget
{
public:
    Quorvane::WorldJobs::SpawnAnimations::SpawnAnimation* SpawnAnimation() const override { return nullptr; }
    // An empty list gives the target no variants at all, which the numbering test uses for its
    // second target.
    int SubVisualsCount() const override { return static_cast<int>(looks.size()); }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    void Initialize() override { Write("Init"); }
    void ActivateVariant(int index) override
    {
        // The index is kept as well as journalled, so a test can ask for the final look without
        // searching the entries.
        look = index;
        Write("Look(" + std::to_string(index) + ")");
    }
    StaticOpenVisualData* GetStaticVisualData(int index) const override
    {
        // There is no range check: the index must be from 0 to SubVisualsCount() - 1. The target
        // keeps ownership of the returned look.
        return looks[static_cast<std::size_t>(index)].get();
    }
    void LoadAdditionalData(const UniqueObjectData& data, Quorvane::Core::SaveLoad::ISaveLoadSystem&) override
    {
        Write("Load:" + data.UniqueName());
    }
    void SaveAdditionalData(const UniqueObjectData& data, Quorvane::Core::SaveLoad::ISaveLoadSystem&) override
    {
        Write("Save:" + data.UniqueName());
    }
    void SetObjectActive(bool value) override
    {
        // The object is really switched, not just journalled, because tests also read
        // ActiveSelf().
        GetGameObject().SetActive(value);
        Write(std::string("Active(") + (value ? "1" : "0") + ")");
    }
    void StartWorking() override
    {
        ++started;
        Write("Start");
    }

    void Write(const std::string& entry)
    {
        // Without a journal the entry is dropped, so a target made with recording off still works.
        // The object's name goes in front, which tells apart targets sharing one journal.
        if (journal)
            journal->push_back(GetGameObject().Name() + "." + entry);
    }

    // Held by pointer so that a look keeps its address while the list grows; tests compare those
    // addresses.
    std::vector<std::unique_ptr<WorldJobStaticOpenVisualData>> looks;
    // Borrowed from the fixture and shared by the recording targets.
    std::vector<std::string>* journal = nullptr;
    // Stays -1 until a look is activated, so look 0 can be told from no look.
    int look = -1;
    // A count rather than a flag, so a second start would be noticed.
    int started = 0;
};

// Builders for openers and progressions on top of the economy world. They create objects in the
// current scene, so a test that restarts the world has to build its openers again.
class OpenerTest : public EconomyWorldTest
{
protected:
    // An opener named `name` over a fresh zone asking 2 wood, with targets of the given look counts.
    WorldOpener& MakeOpener(const std::string& name, std::vector<int> lookCounts, bool record = true)
    {
        // Each name record has its own allocation, so the opener's reference to it stays valid
        // when another opener is added to the list.
        auto& unique = *_names.emplace_back(std::make_unique<UniqueObjectData>());
        // The name becomes the prefix of the saved keys: "opener" leads to "opener_opened" and
        // "opener_variant". Two openers in one test need different names to keep their values
        // apart.
        SetField(unique, "_uniqueName", name);
        engine::GameObject& root = Scene().CreateGameObject(name);
        SpendZoneParts zone = MakeSpendZone({{&wood, 2}}, false);
        zone.zone->GetTransform().SetParent(&root.GetTransform());
        // Kept by name so that a test can raise the zone's events itself. Making an opener with
        // the same name again, as after a restart, replaces the entry.
        zones[name] = zone;
        auto& opener = root.AddComponent<WorldOpener>();
        std::vector<engine::Ref<OpenTarget>> targets;
        for (std::size_t t = 0; t < lookCounts.size(); ++t)
        {
            // Targets are named after the opener and their position, so the third target of
            // "opener" writes as "openerT2".
            auto& target = Scene().CreateGameObject(name + "T" + std::to_string(t)).AddComponent<TestOpenTarget>();
            for (int l = 0; l < lookCounts[t]; ++l)
                target.looks.push_back(std::make_unique<WorldJobStaticOpenVisualData>());
            if (record)
                target.journal = &journal;
            targets.emplace_back(target);
        }
        Quorvane::Progression::ObjectWithVisualProgressionData data;
        // The opener is only wired here. Construct and Initialize still have to run, through
        // SetUpAlone, MakeProgression or the test itself, and they must come after these fields
        // are set.
        SetField(data, "_uniqueObjectData", engine::Ref<UniqueObjectData>(unique));
        SetField(opener, "_objectProgressionData", data);
        SetField(opener, "_spendZone", engine::Ref<Quorvane::SpendZones::ResourceSpendZone>(*zone.zone));
        SetField(opener, "_openTargetVariants", targets);
        return opener;
    }

    static TestOpenTarget& Target(WorldOpener& opener, int index)
    {
        // The index counts targets, not variants: with looks {2, 1, 2}, variant 4 belongs to
        // target 2. The cast is unchecked, so this fits only openers whose targets came from
        // MakeOpener.
        return static_cast<TestOpenTarget&>(*opener.AllOpenTargetVariants()[static_cast<std::size_t>(index)]);
    }

    // A progression of one group per list, constructed and initialised; not yet loaded and activated.
    LevelProgression& MakeProgression(const std::vector<std::pair<std::vector<WorldOpener*>, SavingType>>& groups)
    {
        auto& progression = Scene().CreateGameObject("Progression").AddComponent<LevelProgression>();
        std::vector<ProgressionGroup> list;
        for (const auto& [steps, saving] : groups)
        {
            ProgressionGroup group;
            std::vector<engine::Ref<ProgressTarget>> refs;
            for (WorldOpener* step : steps)
                refs.emplace_back(*step);
            SetField(group, "_progressionTargetsGroup", refs);
            SetField(group, "_saveAfter", saving);
            // The group is stored after both of its fields are set, because push_back takes a
            // copy.
            list.push_back(group);
        }
        SetField(progression, "_fullProgression", list);
        progression.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                              engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad));
        // Loading is left to the caller, so a test can subscribe to events or check the state
        // before LoadAndActivateProgression changes anything.
        progression.Initialize();
        return progression;
    }

    // An opener driven outside a progression, as the dragon look choice drives one.
    void SetUpAlone(WorldOpener& opener)
    {
        // Construct takes a progression by reference, so an empty one is supplied. It is never
        // initialised or given this opener as a step.
        auto& none = Scene().CreateGameObject("NoProgression").AddComponent<LevelProgression>();
        opener.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator), none,
                         engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad));
        opener.Initialize();
        // Saved values are read before the opener is shown, so the opener already has its loaded
        // state when ShowImmediate runs.
        opener.LoadSavedData(*saveLoad);
        opener.ShowImmediate();
    }

    std::map<std::string, SpendZoneParts> zones;
    // One list for the recording targets of a test. Setup writes here too, so tests clear it just
    // before the calls they want to compare.
    std::vector<std::string> journal;

private:
    std::vector<std::unique_ptr<UniqueObjectData>> _names;
};

// Look counts {3, 0, 1, 2} give six variants: 0 to 2 on target 0, 3 on target 2, then 4 and 5 on
// target 3. The target without looks takes no number and leaves no gap.
TEST_F(OpenerTest, TheVariantsAreNumberedAcrossTheTargetsInOrder)
{
    Start();
    auto& progression = Scene().CreateGameObject("P").AddComponent<LevelProgression>();
    WorldOpener& opener = MakeOpener("opener", {3, 0, 1, 2}, false);
    opener.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator), progression,
                     engine::Ref<Quorvane::Core::SaveLoad::ISaveLoadSystem>(*saveLoad));
    opener.Initialize();

    const auto& entries = opener.OpenVisualsData();
    // These sizes must hold before the loop, which uses the card number as an index into the
    // expected pairs.
    ASSERT_EQ(entries.size(), 6u);
    ASSERT_EQ(opener.PossibleVisuals().size(), 6u);
    const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 1}, {0, 2}, {2, 0}, {3, 0}, {3, 1}};
    for (std::size_t card = 0; card < entries.size(); ++card)
    {
        SCOPED_TRACE("card " + std::to_string(card));
        const auto [targetIndex, look] = expected[card];
        TestOpenTarget& target = Target(opener, targetIndex);
        // The entry refers to the target through its interface, so the target is cast to that type
        // before the addresses are compared.
        EXPECT_EQ(entries[card].Target.Get(), static_cast<IVisualOpenable*>(&target));
        EXPECT_EQ(entries[card].VisualIndex, look);
        EXPECT_EQ(entries[card].VisualData.Get(), target.looks[static_cast<std::size_t>(look)].get());
        EXPECT_EQ(opener.PossibleVisuals()[card].Get(), entries[card].VisualData.Get());
    }
    for (int t = 0; t < 4; ++t)
        EXPECT_FALSE(Target(opener, t).GetGameObject().ActiveSelf()) << "every target starts hidden";
}

// Follows a purchase through its two stages. Paying stores the opener as opened with variant 0 and
// offers the choice; Open then applies the chosen variant and completes the target.
TEST_F(OpenerTest, ThePaidZoneSavesVariantZeroAndClearsItsCountsAndOpenAppliesTheChoiceAndCompletes)
{
    Start();
    WorldOpener& opener = MakeOpener("opener", {3, 1, 2});
    SetUpAlone(opener);
    // The paid count is planted by hand, since the zone's event is raised without any wood being
    // spent. Its removal can then be seen below.
    SceneScope().SaveInt("opener_spzone_Wood", 2);
    std::vector<std::string> events;
    opener.SelectionsStarted.Subscribe([&events](WorldOpener&, const WorldOpener::VisualsList& visuals)
                                       { events.push_back("Selections:" + std::to_string(visuals.size())); });
    opener.OpenedNew.Subscribe(
        [&events](IVisualOpenable& target)
        { events.push_back("OpenedNew:" + dynamic_cast<TestOpenTarget&>(target).GetGameObject().Name()); });
    opener.Completed.Subscribe([&events](ProgressTarget&) { events.push_back("Completed"); });
    journal.clear();

    // Raising the zone's event directly stands for the last resource being paid. Its handlers run
    // within this call, so the results can be checked straight after.
    zones["opener"].zone->AllResourcesSpent.Raise(*zones["opener"].zone);

    // Six visuals come from looks 3 + 1 + 2. Neither OpenedNew nor Completed has been raised yet.
    EXPECT_EQ(events, (std::vector<std::string>{"Selections:6"}));
    EXPECT_TRUE(opener.IsOpened());
    EXPECT_TRUE(SceneScope().GetBool("opener_opened", false));
    // The default of -1 tells a stored 0 from a missing key. The next check relies on the reverse:
    // getting -1 back means that the key is gone.
    EXPECT_EQ(SceneScope().GetInt("opener_variant", -1), 0);
    EXPECT_EQ(SceneScope().GetInt("opener_spzone_Wood", -1), -1) << "the paid counts are removed";
    EXPECT_EQ(journal,
              (std::vector<std::string>{"openerT0.Save:opener", "openerT1.Save:opener", "openerT2.Save:opener"}));
    EXPECT_EQ(opener.EventContext(), "opener_0");

    journal.clear();
    // Variants 0 to 2 are on target 0, 3 is on target 1, and 4 and 5 are on target 2, so variant 5
    // is look 1 of openerT2. The target is activated before its look is set.
    opener.Open(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"openerT2.Active(1)", "openerT2.Look(1)"}));
    // OpenedNew comes before Completed, so its listeners have already heard of the new target when
    // completion is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"Selections:6", "OpenedNew:openerT2", "Completed"}));
    EXPECT_EQ(opener.SelectedVariant(), 5);
    EXPECT_EQ(opener.EventContext(), "opener_5");
    EXPECT_EQ(SceneScope().GetInt("opener_variant", -1), 0) << "the choice waits for the group's saving rule";
}

TEST_F(OpenerTest, PreviewingCardsInTurnLeavesOnlyTheLastPreviewedTargetShown)
{
    Start();
    WorldOpener& opener = MakeOpener("opener", {2, 1, 2});
    SetUpAlone(opener);
    std::vector<int> previewed;
    opener.VisualizedVariant.Subscribe([&previewed](WorldOpener&, int id) { previewed.push_back(id); });
    opener.StartSelection();
    journal.clear();

    // With looks {2, 1, 2}, variant 1 is look 1 of target 0 and variant 4 is look 1 of target 2.
    // The second preview therefore has to hide the target shown by the first.
    opener.VisualizeVariant(1);
    opener.VisualizeVariant(4);

    EXPECT_EQ(previewed, (std::vector<int>{1, 4}));
    EXPECT_FALSE(Target(opener, 0).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Target(opener, 1).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Target(opener, 2).GetGameObject().ActiveSelf());
    EXPECT_EQ(Target(opener, 2).look, 1);
    // The activation is the last entry, so a preview sets the look before it shows the target.
    // Open does these two in the other order.
    EXPECT_EQ(journal.back(), "openerT2.Active(1)");
}

TEST_F(OpenerTest, AVariantOutsideTheListLogsAnErrorAndChangesNothing)
{
    Start();
    WorldOpener& opener = MakeOpener("opener", {2});
    SetUpAlone(opener);
    int opened = 0;
    opener.OpenedNew.Subscribe([&opened](IVisualOpenable&) { ++opened; });
    // Setup entries have to go first, or the check for an empty journal would fail for the wrong
    // reason.
    journal.clear();
    // Two looks make 0 and 1 the valid ids. The cases are one below the range, the first id past
    // its end, and one far outside.
    for (int id : {-1, 2, 7})
    {
        SCOPED_TRACE(id);
        opener.VisualizeVariant(id);
        opener.Open(id);
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(opener.IsOpened());
    // Three ids with two calls each give six errors, so both VisualizeVariant and Open report each
    // bad id once.
    EXPECT_EQ(engine->CountLogs(engine::LogLevel::Error), 6) << engine->DumpLogs();
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Error, "WorldOpener 'opener'"));
}

TEST_F(OpenerTest, CompleteTargetOpensTheFirstVariantWithoutASelection)
{
    Start();
    WorldOpener& opener = MakeOpener("opener", {2, 1});
    SetUpAlone(opener);
    int selections = 0;
    int completed = 0;
    opener.SelectionsStarted.Subscribe([&selections](WorldOpener&, const WorldOpener::VisualsList&) { ++selections; });
    opener.Completed.Subscribe([&completed](ProgressTarget&) { ++completed; });

    // This path skips StartSelection: the opener goes straight to variant 0 and raises Completed
    // once, with no choice offered.
    opener.CompleteTarget();

    EXPECT_EQ(selections, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(opener.IsOpened());
    EXPECT_EQ(opener.SelectedVariant(), 0);
    EXPECT_TRUE(Target(opener, 0).GetGameObject().ActiveSelf());
    EXPECT_EQ(Target(opener, 0).look, 0);
}

TEST_F(OpenerTest, AJobLooksWorkSpeedIsItsPercentRoundedHalfToEven)
{
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: the first goes down to
    // 12 and the second up to 38. Rounding halves up would give 13 for the first.
    for (const auto& [multiplier, percent] :
         std::vector<std::pair<float, int>>{{1.25f, 125}, {0.345f, 34}, {0.125f, 12}, {0.375f, 38}, {1.5f, 150}})
    {
        SCOPED_TRACE(multiplier);
        WorldJobStaticOpenVisualData look;
        SetField(look, "_speedMultiplier", multiplier);
        EXPECT_EQ(look.WorkSpeed(), percent);
    }
}

TEST_F(OpenerTest, TheEventContextIsTheNameAndTheVariant)
{
    Start();
    WorldOpener& opener = MakeOpener("mill", {3});
    SetUpAlone(opener);
    EXPECT_EQ(opener.EventContext(), "mill_0") << "a fresh game";
    opener.StartSelection();
    // Three looks make 2 the last valid variant. The context follows the choice as soon as Open
    // returns, without waiting for a save or a reload.
    opener.Open(2);
    EXPECT_EQ(opener.EventContext(), "mill_2");
}

// Both openers share one group. Under EachTarget the choice 2 is stored as soon as the first
// opener completes; under Completed the stored value stays at the 0 written when the selection
// started.
TEST_F(OpenerTest, EachTargetSavesTheChosenVariantAtOnceAndCompletedWaitsForTheWholeGroup)
{
    for (SavingType saving : {SavingType::EachTarget, SavingType::Completed})
    {
        SCOPED_TRACE(saving == SavingType::EachTarget ? "EachTarget" : "Completed");
        // Each pass gets empty storage of its own, set before Start, so the keys saved by the
        // first pass cannot decide the second.
        backend = std::make_shared<engine::MemoryPrefsBackend>();
        Start();
        WorldOpener& first = MakeOpener("first", {3});
        WorldOpener& second = MakeOpener("second", {1});
        LevelProgression& progression = MakeProgression({{{&first, &second}, saving}});
        progression.LoadAndActivateProgression();
        EXPECT_EQ(progression.CurrentTarget(), &first);

        first.StartSelection();
        first.Open(2);
        EXPECT_EQ(progression.CurrentTarget(), &second);
        const bool each = saving == SavingType::EachTarget;
        EXPECT_EQ(SceneScope().GetInt("first_variant", -1), each ? 2 : 0);

        // The world is rebuilt while the stored values remain. The openers below need the same
        // names to find them.
        Restart();
        WorldOpener& firstAgain = MakeOpener("first", {3});
        WorldOpener& secondAgain = MakeOpener("second", {1});
        LevelProgression& again = MakeProgression({{{&firstAgain, &secondAgain}, saving}});
        again.LoadAndActivateProgression();
        EXPECT_TRUE(firstAgain.IsOpened()) << "saved opened when the selection started";
        // Under Completed the group was unfinished at the restart, so the choice of 2 is lost and
        // variant 0 comes back, though the opener itself is still opened.
        EXPECT_EQ(firstAgain.SelectedVariant(), each ? 2 : 0);
        EXPECT_EQ(again.CurrentTarget(), &secondAgain);

        secondAgain.CompleteTarget();
        // With both steps done no target is left, which the progression reports as null.
        EXPECT_EQ(again.CurrentTarget(), nullptr);
        EXPECT_TRUE(SceneScope().GetBool("second_opened", false));
        Stop();
    }
}

// Starting the selection already stores the opener as opened with variant 0. A preview stores
// nothing, so looking at variant 2 before quitting has no effect on the next load.
TEST_F(OpenerTest, QuittingDuringTheChoiceOpensVariantZeroAtTheNextLoadWithThePaidCountsGone)
{
    Start();
    {
        // The inner scope ends before the restart, so these references to the first world cannot
        // be used by mistake afterwards.
        WorldOpener& opener = MakeOpener("opener", {3});
        LevelProgression& progression = MakeProgression({{{&opener}, SavingType::EachTarget}});
        progression.LoadAndActivateProgression();
        SceneScope().SaveInt("opener_spzone_Wood", 2);
        opener.StartSelection();
        opener.VisualizeVariant(2);
    }
    Restart();
    WorldOpener& opener = MakeOpener("opener", {3});
    LevelProgression& progression = MakeProgression({{{&opener}, SavingType::EachTarget}});
    int completedTargets = 0;
    // Subscribed before loading, because the only target is already opened in storage and the
    // progression finishes during the load itself.
    progression.AllTargetsCompleted().Subscribe([&completedTargets] { ++completedTargets; });
    progression.LoadAndActivateProgression();

    EXPECT_TRUE(opener.IsOpened());
    EXPECT_EQ(opener.SelectedVariant(), 0);
    EXPECT_EQ(Target(opener, 0).look, 0);
    EXPECT_TRUE(Target(opener, 0).GetGameObject().ActiveSelf());
    EXPECT_EQ(Target(opener, 0).started, 1) << "the progression starts the re-opened target";
    EXPECT_EQ(SceneScope().GetInt("opener_spzone_Wood", -1), -1);
    EXPECT_EQ(completedTargets, 1);
}

TEST_F(OpenerTest, AStoredVariantOutsideTheListOpensTheFirstAfterAWarning)
{
    Start();
    SceneScope().SaveBool("opener_opened", true);
    // Two looks allow only variants 0 and 1, so the stored 9 matches none. The opened flag must be
    // stored too, since the test is about an opener that re-opens at load.
    SceneScope().SaveInt("opener_variant", 9);
    WorldOpener& opener = MakeOpener("opener", {2});
    LevelProgression& progression = MakeProgression({{{&opener}, SavingType::EachTarget}});
    progression.LoadAndActivateProgression();
    EXPECT_EQ(opener.SelectedVariant(), 0);
    EXPECT_TRUE(engine->HasLogContaining(engine::LogLevel::Warning, "WorldOpener 'opener' loaded variant 9"))
        << engine->DumpLogs();
}

TEST_F(OpenerTest, AJobOpenerReOpenedAtLoadStartsItsJobAndTheProgressionReportsIt)
{
    Start();
    SceneScope().SaveBool("opener_opened", true);
    SceneScope().SaveInt("opener_variant", 1);
    // No test targets are wanted here; the empty list is replaced below by the job's opener.
    WorldOpener& opener = MakeOpener("opener", {});
    engine::GameObject& jobObject = Scene().CreateGameObject("Job");
    auto& state = Scene()
                      .CreateGameObject("Wait", &jobObject.GetTransform())
                      .AddComponent<Quorvane::WorldJobs::JobStates::WaitForCustomRequestState>();
    auto& job = jobObject.AddComponent<Quorvane::WorldJobs::WorldJob>();
    SetField(job, "_jobStates",
             std::vector<engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>>{
                 engine::Ref<Quorvane::WorldJobs::JobStates::WorldJobState>(state)});
    std::vector<std::unique_ptr<WorldJobStaticOpenVisualData>> looks;
    // Two visuals are needed so that the stored variant 1 gives a different result from the
    // default of 0.
    std::vector<Quorvane::WorldJobs::JobVisualData> visuals(2);
    // The test's own list owns the looks and the job's visuals only point to them. Each look has
    // its own allocation, so the pointers hold while the list grows.
    for (auto& visual : visuals)
        visual.StaticVisualData.Reset(looks.emplace_back(std::make_unique<WorldJobStaticOpenVisualData>()).get());
    SetField(job, "_subVisuals", visuals);
    job.Construct(engine::Ref<Quorvane::WorldResources::IWorldResourceCreator>(*creator),
                  engine::Ref<IMetaStorage>(*main));
    // The job is given its states and visuals, then constructed and initialised, before an opener
    // refers to it.
    job.Initialize();
    auto& jobOpener = Scene().CreateGameObject("JobOpener").AddComponent<JobWorldOpener>();
    SetField(jobOpener, "_job", engine::Ref<Quorvane::WorldJobs::WorldJob>(job));
    // Must come before MakeProgression, whose Initialize call prepares the opener with the targets
    // it has by then.
    SetField(opener, "_openTargetVariants", std::vector<engine::Ref<OpenTarget>>{engine::Ref<OpenTarget>(jobOpener)});

    LevelProgression& progression = MakeProgression({{{&opener}, SavingType::EachTarget}});
    std::vector<Quorvane::WorldJobs::WorldJob*> opened;
    progression.NewJobOpened().Subscribe([&opened](Quorvane::WorldJobs::WorldJob& j) { opened.push_back(&j); });
    // Already hidden after initialisation, before any saved value is loaded. The later check for
    // an active job therefore shows what the load did.
    EXPECT_FALSE(job.GetGameObject().ActiveSelf()) << "hidden behind its opener";
    ASSERT_EQ(progression.AllWorldOpeners().size(), 1u);

    progression.LoadAndActivateProgression();

    // Reported exactly once and during the load, which is why the listener is added beforehand.
    EXPECT_EQ(opened, (std::vector<Quorvane::WorldJobs::WorldJob*>{&job}));
    EXPECT_TRUE(job.JobStarted());
    EXPECT_TRUE(job.GetGameObject().ActiveSelf());
    EXPECT_EQ(job.SelectedVisualIndex(), 1);
    // The stored variant 1 is the second visual of the job, so its data is the second look made
    // above.
    EXPECT_EQ(job.CurrentJobData(), looks[1].get());
}

} // namespace
} // namespace QuorvaneTests
