// The scene's job registry, the visual result player and the job's looks.

#include "WorldJobsFixture.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/testing/AllocationCounter.h"
#include "game/boot/GameTypes.h"
#include "game/economy/WorldJobs/JobResults/MoveItemToCharacterMetaStorageResult.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Progression::LevelProgression;
using Quorvane::WorldJobs::LevelWorldJobs;
using Quorvane::WorldJobs::VisualResults::VisualResult;

class JobRegistryTest : public WorldJobsTest
{
protected:
    // The state takes its name from the job, so "First" gets "FirstState". One state is enough
    // here, as these tests look at the job as a whole.
    WorldJob& JobOfOneState(const std::string& name) { return MakeJob({&Make<TestState>(name + "State")}, name); }

    // The list name chooses the moment at which the visuals play: on start, when completion is
    // marked, or when the results have finished.
    void SetVisuals(WorldJobState& state, const char* list, const std::vector<TestVisual*>& visuals)
    {
        std::vector<engine::Ref<VisualResult>> refs;
        for (TestVisual* visual : visuals)
        {
            // All visuals write to one journal, so the order between different visuals can be
            // compared as well.
            visual->journal = &journal;
            refs.emplace_back(visual);
        }
        SetField(state, list, refs);
    }

    static std::vector<std::string> Names(const std::vector<engine::Ref<Quorvane::WorldJobs::IWorldJob>>& jobs)
    {
        // The registry hands out its jobs by interface, while the name is read from the concrete
        // job. Casting to a reference throws if an entry is some other type, so it cannot be
        // skipped unnoticed.
        std::vector<std::string> names;
        for (const auto& job : jobs)
            names.push_back(Name(dynamic_cast<WorldJob&>(*job)));
        return names;
    }
};

TEST_F(JobRegistryTest, VisibleJobsStartInOrderWithTheirSubJobsAndHiddenOnesJoinWhenOpenedOnce)
{
    WorldJob& first = JobOfOneState("First");
    WorldJob& hidden = JobOfOneState("Hidden");
    WorldJob& third = JobOfOneState("Third");
    WorldJob& sub = JobOfOneState("Sub");
    // The sub-job is known only through the third job and is left out of the registry's own list.
    // It has to turn up among the active jobs all the same.
    SetField(third, "_subJobs", std::vector<engine::Ref<WorldJob>>{engine::Ref<WorldJob>(sub)});
    // Hidden before the registry is initialised, because that is when the registry decides which
    // jobs to start.
    hidden.GetGameObject().SetActive(false);
    auto& progression = Make<LevelProgression>("Progression");
    auto& registry = Make<LevelWorldJobs>("Jobs");
    SetField(registry, "_allJobs",
             std::vector<engine::Ref<WorldJob>>{engine::Ref<WorldJob>(first), engine::Ref<WorldJob>(hidden),
                                                engine::Ref<WorldJob>(third)});
    std::vector<std::string> started;
    // Subscribed before the registry runs, on all four jobs including the sub-job, so the recorded
    // order covers every start.
    for (WorldJob* job : {&first, &hidden, &third, &sub})
        job->StartedWorking.Subscribe([&](WorldJob& j) { started.push_back(Name(j)); });
    std::vector<std::string> opened;
    registry.OpenedNewJob().Subscribe([&](Quorvane::WorldJobs::IWorldJob& j)
                                      { opened.push_back(Name(dynamic_cast<WorldJob&>(j))); });

    registry.Construct({}, {}, engine::Ref<LevelProgression>(progression), {});
    // The second call must change nothing. If it repeated the work, names would appear twice in
    // the lists checked below.
    registry.Initialize();
    registry.Initialize();

    // A hidden job is set up with the others but not started, so it is ready when it is opened
    // later.
    EXPECT_TRUE(hidden.IsInitialized());
    EXPECT_FALSE(hidden.JobStarted());
    EXPECT_EQ(started, (std::vector<std::string>{"First", "Sub", "Third"})) << "a job starts its sub-jobs first";
    // The two orders differ: the sub-job starts before its parent, but is listed after it. Nothing
    // was reported as newly opened, since these jobs were there from the beginning.
    EXPECT_EQ(Names(registry.ActiveJobs()), (std::vector<std::string>{"First", "Third", "Sub"}));
    EXPECT_TRUE(opened.empty());

    hidden.GetGameObject().SetActive(true);
    // The test starts the job itself and only then lets the progression announce it. The
    // announcement adds the job at the end of the active list and is passed on once through the
    // registry's event.
    hidden.StartWorking();
    progression.InvokeNewJobOpened(hidden);
    EXPECT_EQ(opened, (std::vector<std::string>{"Hidden"}));
    EXPECT_EQ(Names(registry.ActiveJobs()), (std::vector<std::string>{"First", "Third", "Sub", "Hidden"}));
    // The first job has been active since set-up, so announcing it must not add a second entry.
    progression.InvokeNewJobOpened(first);
    EXPECT_EQ(Names(registry.ActiveJobs()), (std::vector<std::string>{"First", "Third", "Sub", "Hidden"}))
        << "an active job is listed once";
}

// Content names the registry's progression and the result that hands stored items to a character.
TEST_F(JobRegistryTest, TheGameTypesNameTheLevelProgressionAndTheCollectingResult)
{
    engine::ComponentRegistry& types = engine->Components();
    Quorvane::Boot::RegisterGameTypes(types);
    std::unique_ptr<engine::Component> progression = types.Create("LevelProgression");
    // The cast checks the type really created for the name. A null pointer casts to null, so
    // getting no component at all fails here too.
    EXPECT_NE(dynamic_cast<LevelProgression*>(progression.get()), nullptr);
    std::unique_ptr<engine::Component> collect = types.Create("MoveItemToCharacterMetaStorageResult");
    EXPECT_NE(dynamic_cast<Quorvane::WorldJobs::JobResults::MoveItemToCharacterMetaStorageResult*>(collect.get()),
              nullptr);
}

TEST_F(JobRegistryTest, VisualsPlayFromTheLastListedAndUpdateNewestFirstAndReplayingRestartsThem)
{
    TestState& state = Make<TestState>("State");
    TestState& other = Make<TestState>("Other");
    TestVisual& one = Make<TestVisual>("One");
    TestVisual& two = Make<TestVisual>("Two");
    // The number of updates each visual runs for: three for One, a single one for Two.
    one.frames = 3;
    two.frames = 1;
    SetVisuals(state, "_visualActionsOnStart", {&one, &two});
    WorldJob& job = MakeJob({&state, &other});

    // The list is One, Two, and it plays from the end: Two first, then One.
    job.Initialize();
    EXPECT_EQ(journal, (Journal{"Play:Two", "Play:One"})) << "the first state's start visuals play at set-up";
    EXPECT_EQ(one.initializedCount, 1);
    job.StartWorking();
    // The start plays both visuals a second time while they are still active. They are restarted
    // in place, so the count stays at 2 and does not become 4.
    EXPECT_EQ(job.GetVisualResultPlayer().ActiveVisualsCount(), 2) << "replayed, not added twice";
    journal.clear();

    // One was played last and is therefore the newest, so it is updated before Two.
    engine.Step(1);
    EXPECT_EQ(journal, (Journal{"Update:One", "Update:Two"}));
    // Two ended after its single update. One has two left, so of these three frames the first two
    // update it and the third finds nothing active.
    engine.Step(3);
    EXPECT_EQ(job.GetVisualResultPlayer().ActiveVisualsCount(), 0);
    EXPECT_EQ(journal, (Journal{"Update:One", "Update:Two", "Update:One", "Update:One"}));
}

TEST_F(JobRegistryTest, TheCompletionVisualsPlayWhenMarkedAndWhenTheResultsHaveFinished)
{
    TestState& state = Make<TestState>("State");
    TestState& other = Make<TestState>("Other");
    TestVisual& marked = Make<TestVisual>("Marked");
    TestVisual& finished = Make<TestVisual>("Finished");
    TestResult& result = Make<TestResult>("Result");
    // Holding the result open separates two moments that would otherwise fall into the same call:
    // marking the state complete and finishing it.
    result.finishAtOnce = false;
    SetVisuals(state, "_visualActionsStartCompleting", {&marked});
    SetVisuals(state, "_visualActionsFullCompleted", {&finished});
    SetField(state, "_results",
             std::vector<engine::Ref<Quorvane::WorldJobs::JobResults::JobResult>>{
                 engine::Ref<Quorvane::WorldJobs::JobResults::JobResult>(result)});
    WorldJob& job = MakeJob({&state, &other});
    job.Initialize();
    job.StartWorking();

    // Only the visual for marking plays now. The other has to wait for Finish, since a result is
    // still running.
    state.Complete(nullptr);
    EXPECT_EQ(journal, (Journal{"Play:Marked"}));
    result.Finish();
    EXPECT_EQ(journal, (Journal{"Play:Marked", "Play:Finished"}));
}

TEST_F(JobRegistryTest, ALookOutsideTheLooksLogsAnErrorAndUsesTheFirstLook)
{
    WorldJob& job = JobOfOneState("Job");
    auto& slow = MakeLook(0.5f);
    auto& fast = MakeLook(2.0f, true);
    engine::GameObject& slowProp = ActiveScene().CreateGameObject("SlowProp");
    engine::GameObject& fastProp = ActiveScene().CreateGameObject("FastProp");
    // Each look brings its own prop. The slow look is index 0, which makes it the one to fall back
    // to, and the fast one is index 1.
    job.SubVisuals().push_back({engine::Ref(slow), {engine::Ref(slowProp)}});
    job.SubVisuals().push_back({engine::Ref(fast), {engine::Ref(fastProp)}});
    job.Initialize();
    EXPECT_FALSE(fastProp.ActiveSelf());

    // Moves away from index 0 first, so that the fallback in the first round below is a real
    // change and not the look already shown.
    job.ActivateVariant(1);
    EXPECT_TRUE(job.IsMagical());
    EXPECT_FLOAT_EQ(job.SpeedMultiplier(), 2.0f);
    EXPECT_FALSE(slowProp.ActiveSelf());

    // Tries one past the last index, one below the first, and one far outside. Index 2 is the
    // closest miss, as two looks have the indices 0 and 1.
    for (int outside : {2, -1, 7})
    {
        // Emptied before each call under test, so the count of one belongs to that call and not to
        // an earlier round.
        engine.Logs().Clear();
        job.ActivateVariant(outside);
        EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 1) << outside;
        EXPECT_EQ(job.SelectedVisualIndex(), 0);
        EXPECT_EQ(job.CurrentJobData(), &slow);
        EXPECT_TRUE(slowProp.ActiveSelf());
        EXPECT_FALSE(fastProp.ActiveSelf());
        engine.Logs().Clear();
        // Only looking up a look outside the range also gives the first one and logs an error of
        // its own.
        EXPECT_EQ(job.GetStaticVisualData(outside), &slow);
        EXPECT_EQ(engine.CountLogs(engine::LogLevel::Error), 1);
    }
}

TEST_F(JobRegistryTest, AJobWithoutLooksWorksAtPlainSpeedAndIsNotMagical)
{
    WorldJob& job = JobOfOneState("Job");
    job.Initialize();
    EXPECT_EQ(job.CurrentJobData(), nullptr);
    // With no look to read, the speed factor is 1, which leaves the work time unchanged.
    EXPECT_FLOAT_EQ(job.SpeedMultiplier(), 1.0f);
    EXPECT_FALSE(job.IsMagical());
    // Even index 0 is outside an empty list, and there is no first look to fall back to, so the
    // answer is null.
    EXPECT_EQ(job.GetStaticVisualData(0), nullptr);
}

TEST_F(JobRegistryTest, SteadyFramesOfALoopingJobAllocateNothing)
{
    TestState& state = Make<TestState>("State");
    TestState& other = Make<TestState>("Other");
    TestVisual& visual = Make<TestVisual>("Visual");
    // The visual runs for two frames and a cycle steps three, so it has ended before the next
    // cycle plays it again.
    visual.frames = 2;
    SetField(state, "_visualActionsOnStart", std::vector<engine::Ref<VisualResult>>{engine::Ref<VisualResult>(visual)});
    TestResult& result = Make<TestResult>("Result");
    SetField(other, "_results",
             std::vector<engine::Ref<Quorvane::WorldJobs::JobResults::JobResult>>{
                 engine::Ref<Quorvane::WorldJobs::JobResults::JobResult>(result)});
    WorldJob& job = MakeJob({&state, &other});
    job.Initialize();
    job.StartWorking();
    // One round: the first state finishes, the second performs its result and finishes, and the
    // job is back at the start. The three frames then let the start visual run out.
    auto cycle = [&]
    {
        state.Complete(nullptr);
        other.Complete(nullptr);
        engine.Step(3);
    };
    // One round runs uncounted, so memory that is taken once on first use does not show up in the
    // measurement.
    cycle();

    // Five more rounds, 15 frames in all, must not allocate even once. They cover state changes, a
    // result and a replayed visual, not just idle frames.
    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      for (int i = 0; i < 5; ++i)
                          cycle();
                  }),
              0u);
}

} // namespace
} // namespace QuorvaneTests
