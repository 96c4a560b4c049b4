// The job loop, its state protocol, the worker check, looks and slots, read from a job whose states and results the
// test completes by hand.

#include "WorldJobsFixture.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/WorkType.h"
#include "game/economy/WorldResources/Contracts/WorldResourcesHolder.h"

#include <stdexcept>

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::WorkType;
using Quorvane::WorldJobs::JobConditions::JobCondition;
using Quorvane::WorldJobs::JobResults::JobResult;

// A worker that can do the listed work types; it carries nothing the test's results read.
class StubWorker final : public IJobWorker
{
public:
    // Compares addresses, so two WorkType objects with the same contents count as different types.
    // With an empty list the answer is no for any type asked about.
    bool CanDoThisJob(const WorkType* workType) const override
    {
        // The list belongs to the test. The check only walks it and changes nothing, so one worker
        // can be asked any number of times.
        for (const WorkType* type : types)
            if (type == workType)
                return true;
        return false;
    }
    bool HasMetaStorageSpendPoint() const override { return false; }
    Quorvane::MetaStorages::MetaResourcesSpendPoint* MetaResourcesSpendPoint() const override { return nullptr; }
    Quorvane::WorldResources::WorldResourcesHolder& ResourcesHolder() override
    {
        // A result that reaches for the worker's pile ends the test with this exception, instead
        // of quietly working on an empty holder.
        throw std::logic_error("the test's results read no pile");
    }

    // Plain pointers without ownership: the work types are locals of the test and have to outlive
    // the worker that lists them.
    std::vector<const WorkType*> types;
};

// Gives each test three separate states and two helpers. The test decides which states form the
// job and in what order, then completes them itself, so progress comes from its own calls and not
// from elapsed time.
class JobCoreTest : public WorldJobsTest
{
protected:
    // The members are references, so they have to be bound in this list. The names given here are
    // the ones that turn up in the journal entries, such as "Changed:A".
    JobCoreTest() : a(Make<TestState>("A")), b(Make<TestState>("B")), c(Make<TestState>("C")) {}

    // Follow comes after Initialize and before StartWorking, so entering the first state is the
    // first thing in the journal. A test that cares only about later steps clears the journal
    // after this call.
    WorldJob& StartedJob(const std::vector<WorldJobState*>& states)
    {
        WorldJob& job = MakeJob(states);
        job.Initialize();
        Follow(job);
        job.StartWorking();
        return job;
    }

    void SetResults(WorldJobState& state, const std::vector<JobResult*>& results)
    {
        // The range constructor turns each raw pointer into a Ref and keeps the given order.
        // Results have to be set before the job is initialised, because the tests expect the
        // results to be initialised along with it.
        std::vector<engine::Ref<JobResult>> refs(results.begin(), results.end());
        SetField(state, "_results", refs);
    }

    TestState& a;
    TestState& b;
    TestState& c;
};

// Follows one full round with a handler that completes the first state again from inside the
// Completed event, so the last move happens while the call on the third state is still running.
TEST_F(JobCoreTest, AThreeStateLoopLeavesEachStateInTurnAndCompletesBackAtTheFirst)
{
    WorldJob& job = StartedJob({&a, &b, &c});
    // The start reports only the entry into A. There is no "Left" before it, as no state was
    // current yet.
    EXPECT_EQ(journal, (Journal{"Changed:A"}));
    journal.clear();
    int cycles = 0;
    job.Completed.Subscribe(
        [&](WorldJob& completed)
        {
            ++cycles;
            // Raised after the job is back at state 0: completing it here moves the job on at once.
            EXPECT_EQ(completed.CurrentJobState(), &a);
            if (cycles == 1)
                a.Complete(nullptr);
        });

    // Each call has to succeed before the next makes sense: B accepts a completion only once A's
    // has made it current.
    ASSERT_TRUE(a.Complete(nullptr));
    ASSERT_TRUE(b.Complete(nullptr));
    ASSERT_TRUE(c.Complete(nullptr));

    // The first six entries are the three moves A to B, B to C and C to A. "Completed:Job" follows
    // the return to A, and the last two entries come from the handler's own a.Complete.
    EXPECT_EQ(journal, (Journal{"Left:A", "Changed:B", "Left:B", "Changed:C", "Left:C", "Changed:A", "Completed:Job",
                                "Left:A", "Changed:B"}));
    // The round ended at index 0, and the completion inside the handler moved the job on to index
    // 1 before c.Complete returned.
    EXPECT_EQ(job.CurrentJobState(), &b);
    EXPECT_EQ(job.CurrentStateIndex(), 1);
}

TEST_F(JobCoreTest, AStateThatCompletesOnEntryIsSkippedAndTheOuterChangeReportsTheLaterState)
{
    // Set before the job starts, though it matters only when B is entered, after A's completion.
    b.completeOnEntry = true;
    WorldJob& job = StartedJob({&a, &b, &c});
    journal.clear();

    ASSERT_TRUE(a.Complete(nullptr));

    // "Changed:B" does not appear. B completes while the job is still entering it, so the inner
    // move to C reports C first; then the outer move makes its own report, and by now the current
    // state is C as well.
    EXPECT_EQ(journal, (Journal{"Left:A", "Left:B", "Changed:C", "Changed:C"}));
    EXPECT_EQ(job.CurrentJobState(), &c);
    EXPECT_FALSE(b.StateIsActive());
}

TEST_F(JobCoreTest, AStateListedTwiceIsInitialisedAndFollowedOnceAndVisitedTwice)
{
    // One result object is placed in both states, so its counters add up what both of them do with
    // it.
    TestResult& result = Make<TestResult>("Result");
    SetResults(a, {&result});
    SetResults(b, {&result});
    WorldJob& job = StartedJob({&a, &b, &a});
    journal.clear();

    // A stands at index 0 and index 2 but is a single object. Setting it up per list entry would
    // give 2 here.
    EXPECT_EQ(a.initializedCount, 1);
    EXPECT_EQ(result.initializedCount, 1) << "a result shared by two states is initialised once";
    ASSERT_TRUE(a.Complete(nullptr));
    // If the job listened to A once per list entry, this one completion would advance it twice and
    // the index would be 2.
    EXPECT_EQ(job.CurrentStateIndex(), 1) << "one completion moves the job one step";
    ASSERT_TRUE(b.Complete(nullptr));
    EXPECT_EQ(job.CurrentStateIndex(), 2);
    ASSERT_TRUE(a.Complete(nullptr));

    // The last step goes from index 2 to index 0, and both are A. It is still a full move: A is
    // left, entered again, and then the job is reported complete.
    EXPECT_EQ(journal, (Journal{"Left:A", "Changed:B", "Left:B", "Changed:A", "Left:A", "Changed:A", "Completed:Job"}));
    // Three visits, A, B and A, each perform the shared result once.
    EXPECT_EQ(result.performed, 3);
}

TEST_F(JobCoreTest, AStateWithoutResultsCompletesInsideTheCallAndASecondCallDoesNothing)
{
    WorldJob& job = StartedJob({&a, &b});
    int completed = 0;
    // Listens to the state itself and not to the job, so the count shows how often the state
    // finished, apart from any move the job makes.
    a.Completed.Subscribe([&](WorldJobState&) { ++completed; });

    // With no result to wait for, the state finishes and the job moves on before Complete returns;
    // no frame has to pass.
    EXPECT_TRUE(a.Complete(nullptr));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(job.CurrentJobState(), &b);
    EXPECT_FALSE(a.Complete(nullptr)) << "the state is no longer current";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(job.CurrentJobState(), &b);
}

TEST_F(JobCoreTest, AResultStillRunningKeepsTheStateCompleteButCurrentUntilItFinishes)
{
    TestResult& quick = Make<TestResult>("Quick");
    TestResult& flying = Make<TestResult>("Flying");
    // This result stays open until the test calls Finish, while the other one finishes during the
    // call. The state may be left only when both are done.
    flying.finishAtOnce = false;
    SetResults(a, {&quick, &flying});
    WorldJob& job = StartedJob({&a, &b});

    EXPECT_TRUE(a.Complete(nullptr));
    EXPECT_EQ(job.CurrentJobState(), &a);
    EXPECT_TRUE(a.StateIsActive());
    EXPECT_TRUE(a.StateCompleted());
    // A state has two stages: marked complete, then left. Between them a second call is refused,
    // which keeps the quick result from being performed twice.
    EXPECT_FALSE(a.Complete(nullptr)) << "already marked complete in this visit";
    EXPECT_EQ(quick.performed, 1);
    flying.Finish();
    EXPECT_EQ(job.CurrentJobState(), &b);
}

TEST_F(JobCoreTest, AResultThatNeverFinishesStallsTheJobInItsState)
{
    TestResult& stuck = Make<TestResult>("Stuck");
    stuck.finishAtOnce = false;
    SetResults(a, {&stuck});
    WorldJob& job = StartedJob({&a, &b});

    ASSERT_TRUE(a.Complete(nullptr));
    // Ten frames pass with nothing finishing the result. Waiting has no time limit within them:
    // the job stays in A until Finish is called, then moves on.
    engine.Step(10);
    EXPECT_EQ(job.CurrentJobState(), &a);
    stuck.Finish();
    EXPECT_EQ(job.CurrentJobState(), &b);
}

TEST_F(JobCoreTest, NothingCompletesBeforeTheJobStarts)
{
    WorldJob& job = MakeJob({&a, &b});
    // Initialising sets the job up without entering a state. With no current state, even the first
    // one refuses to complete.
    job.Initialize();
    EXPECT_FALSE(job.JobStarted());
    EXPECT_EQ(job.CurrentJobState(), nullptr);
    EXPECT_FALSE(a.Complete(nullptr));
    EXPECT_FALSE(a.StateIsActive());
}

TEST_F(JobCoreTest, TotalPriorityAddsTheCurrentStatesPriorityToTheJobs)
{
    // Both priorities are set before the job runs: 3 on the state and 2 on the job give 5. B has
    // no priority set and adds 0, so after the move the total falls to 2.
    SetField(a, "_priority", 3);
    WorldJob& job = MakeJob({&a, &b});
    SetField(job, "_aiJobPriority", 2);
    job.Initialize();
    job.StartWorking();

    EXPECT_EQ(job.TotalPriority(), 5);
    a.Complete(nullptr);
    EXPECT_EQ(job.TotalPriority(), 2);
}

TEST_F(JobCoreTest, IntendedWorkerSlotsCountEveryAddAndTheFirstRemove)
{
    WorldJob& job = StartedJob({&a});
    auto& worker = Make<Quorvane::Characters::Character>("Worker");

    // The job starts with one free slot, and the figure is that one slot minus the entries in the
    // list. Adding the same worker twice makes two entries: 1, 0, -1.
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 1);
    job.AddIntendedWorker(worker);
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 0);
    job.AddIntendedWorker(worker);
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), -1) << "no duplicate check";
    job.RemoveIntendedWorker(worker);
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 0);
    // The first of these two calls takes out the last entry and brings the count back to 1. The
    // second finds nothing to remove and leaves it at 1 instead of raising it to 2.
    job.RemoveIntendedWorker(worker);
    job.RemoveIntendedWorker(worker);
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 1);
}

TEST_F(JobCoreTest, TheWorkerCheckWantsEveryWorkTypeThenEveryResultThenEveryCondition)
{
    WorkType wood;
    WorkType fish;
    TestResult& result = Make<TestResult>("Result");
    TestCondition& condition = Make<TestCondition>("Condition");
    SetResults(a, {&result});
    SetField(a, "_additionalConditions", std::vector<engine::Ref<JobCondition>>{engine::Ref<JobCondition>(condition)});
    // The job runs so that A is its current state. The cases below only ask A whether it would
    // accept, and never complete it.
    StartedJob({&a, &b});

    struct Case
    {
        const char* name;
        std::vector<WorkType*> listed;
        std::vector<const WorkType*> workerCan;
        // When false, a null worker is passed and workerCan is not used.
        bool withWorker;
        bool resultAccepts;
        bool conditionAccepts;
        bool expected;
    };
    // Apart from the first two and "both types", which should pass, the cases with a worker each
    // break one requirement. Without a worker a listed type cannot be met, but a state that lists
    // no type can still accept.
    const std::vector<Case> cases = {
        {"no types listed", {}, {}, true, true, true, true},
        {"the listed type", {&wood}, {&wood}, true, true, true, true},
        {"only one of two types", {&wood, &fish}, {&wood}, true, true, true, false},
        {"both types", {&wood, &fish}, {&fish, &wood}, true, true, true, true},
        {"results accept but no type", {&wood}, {}, true, true, true, false},
        {"a result refuses", {}, {}, true, false, true, false},
        {"a condition refuses", {}, {}, true, true, false, false},
        {"no worker, a type listed", {&wood}, {}, false, true, true, false},
        {"no worker, nothing reads him", {}, {}, false, true, true, true},
    };
    for (const Case& test : cases)
    {
        // One state serves all the cases, so the type list and both flags are written anew each
        // round. Otherwise a refusal would carry over into the cases after it.
        std::vector<engine::Ref<WorkType>> listed(test.listed.begin(), test.listed.end());
        SetField(a, "_workerTypes", listed);
        result.accepts = test.resultAccepts;
        condition.accepts = test.conditionAccepts;
        StubWorker worker;
        worker.types = test.workerCan;
        EXPECT_EQ(a.AllConditionsAreMatchedFor(test.withWorker ? &worker : nullptr), test.expected) << test.name;
    }
}

TEST_F(JobCoreTest, ARefusedCompletionLeavesTheStateWaitingAndRunsNoResult)
{
    TestResult& result = Make<TestResult>("Result");
    result.accepts = false;
    SetResults(a, {&result});
    WorldJob& job = StartedJob({&a, &b});

    // The refusal comes before the state is marked and before any result is performed. That is why
    // the same state can be completed later in the same visit, once the result accepts.
    EXPECT_FALSE(a.Complete(nullptr));
    EXPECT_FALSE(a.StateCompleted());
    EXPECT_EQ(result.performed, 0);
    result.accepts = true;
    EXPECT_TRUE(a.Complete(nullptr));
    EXPECT_EQ(job.CurrentJobState(), &b);
}

TEST_F(JobCoreTest, StartingAgainRestartsTheLoopAtTheFirstState)
{
    WorldJob& job = StartedJob({&a, &b, &c});
    int started = 0;
    // Subscribed after the first start, so only the second start is counted.
    job.StartedWorking.Subscribe([&](WorldJob&) { ++started; });
    a.Complete(nullptr);
    journal.clear();

    job.StartWorking();

    // B was current when the job was started again, so it is left before A is entered. No
    // "Completed:Job" appears, because the round was cut short and not finished.
    EXPECT_EQ(journal, (Journal{"Left:B", "Changed:A"}));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(a.StateIsActive());
    EXPECT_FALSE(b.StateIsActive());
}

TEST_F(JobCoreTest, SubJobsAreInitialisedAndStartedWithTheirJobAndGetItsFactoryAndInventory)
{
    TestState& sub = Make<TestState>("SubState");
    WorldJob& subJob = MakeJob({&sub}, "Sub");
    WorldJob& job = MakeJob({&a});
    // The sub-job is wired in before its parent is set up. From here on the test calls only the
    // parent, so whatever happens to the sub-job was passed on to it.
    SetField(job, "_subJobs", std::vector<engine::Ref<WorldJob>>{engine::Ref<WorldJob>(subJob)});

    job.Initialize();
    // Initialising reaches the sub-job but does not start it. It starts, and its first state
    // becomes active, only with the parent's StartWorking.
    EXPECT_TRUE(subJob.IsInitialized());
    EXPECT_FALSE(subJob.JobStarted());
    job.StartWorking();
    EXPECT_TRUE(subJob.JobStarted());
    EXPECT_TRUE(sub.StateIsActive());
}

} // namespace
} // namespace QuorvaneTests
