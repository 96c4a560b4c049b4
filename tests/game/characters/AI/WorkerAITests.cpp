/*
 * Drives a WorkerAI through engine frames and checks how it picks jobs, holds a worker slot,
 * rests, reacts to bumps and carries resources to a spend zone. Fake jobs, job states and a
 * storage feed it, while a recording movement and animator show what it asked for. A test sets the
 * scene, Start constructs and initializes the AI, engine steps advance its timers, and the
 * assertions read its brain state, its action state and the job's free slots. Jobs listed before
 * Start are known from the beginning; later ones reach the worker through the registry's
 * opened-job event. Step counts rest on the fixture's frame time of 0.25 s.
 */
#include "AIFixture.h"
#include "WorkerFakes.h"
#include "engine/core/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/AI/RestPoints/LevelRestPoints.h"
#include "game/characters/AI/RestPoints/RestPoint.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/AI/ZoneBounds.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/core/Triggers/CharacterTrigger.h"
#include "game/economy/MetaStorages/Contracts/IMetaStorage.h"
#include "game/economy/Openers/WorldOpener.h"
#include "game/economy/SpendZones/ResourceSpendZone.h"
#include "game/economy/SpendZones/SpendData.h"
#include "game/economy/WorldJobs/Contracts/IWorldJob.h"
#include "game/economy/WorldJobs/Contracts/IWorldJobState.h"
#include "game/economy/WorldResources/WorldResourceType.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

using AI::Worker::SearchForNewJobState;

namespace
{

// A job state the test opens and closes; its working point is its object's position.
class FakeState final : public engine::Component, public WorldJobs::IWorldJobState
{
public:
    bool StateIsActive() const override { return active; }
    bool AllConditionsAreMatchedFor(WorldJobs::JobResults::IJobWorker* worker) const override
    {
        return worker && doable;
    }
    engine::Vector3 GetWorkingPosition() const override { return GetTransform().Position(); }
    // A fixed direction that the search test finds again, first in the walk order and then in the
    // rotation given on arrival.
    engine::Vector3 GetWorkingForwardRotation() const override { return engine::Vector3{1.0f, 0.0f, 0.0f}; }

    bool active = true;
    bool doable = true;
};

// A job of one state with as many worker slots as the test gives it.
class FakeJob final : public engine::Component, public WorldJobs::IWorldJob
{
public:
    // Free slots are derived from the list: one slot and one intended worker give 0. The size is
    // cast to int first, so that more workers than slots would give a negative number and not a
    // huge unsigned one.
    int AvailableIntendedWorkersSlotsCount() const override { return slots - static_cast<int>(intendedWorkers.size()); }
    bool NeedHumanWorker(Character&) const override { return needHuman; }
    int TotalPriority() const override { return priority; }
    // Duplicates are kept. A worker added twice takes two slots, and one removal gives back one,
    // so an unbalanced claim shows in the slot count.
    void AddIntendedWorker(Character& character) override { intendedWorkers.push_back(&character); }
    // Takes out the first match; a character that is not in the list changes nothing.
    void RemoveIntendedWorker(Character& character) override
    {
        for (auto it = intendedWorkers.begin(); it != intendedWorkers.end(); ++it)
            if (*it == &character)
            {
                // Erasing invalidates the iterator, so the loop must end here.
                intendedWorkers.erase(it);
                return;
            }
    }
    WorldJobs::IWorldJobState* CurrentJobState() const override { return state; }
    engine::Vector3 Position() const override { return GetTransform().Position(); }
    int SubJobsCount() const override { return static_cast<int>(subJobs.size()); }
    // The index is not checked; callers must stay below SubJobsCount.
    WorldJobs::IWorldJob* SubJobAt(int index) const override { return subJobs[static_cast<std::size_t>(index)]; }

    int slots = 1;
    bool needHuman = true;
    int priority = 0;
    // Null stands for a job without a current state, which the candidate filter has to drop.
    FakeState* state = nullptr;
    std::vector<Character*> intendedWorkers;
    std::vector<FakeJob*> subJobs;
};

// Holds what the test puts in; only the counts are asked.
class CountingStorage final : public engine::Object, public MetaStorages::IMetaStorage
{
public:
    int TotalStoredResourcesAmount() const override { return 0; }
    bool HasSpaceForNewItems() const override { return true; }
    // Adding and removing share one event object. The tests here change counts directly and raise
    // none of these events, so a worker has to notice a new count by asking for it.
    ResourceEvent& AddedNewResource() override { return resourceEvent; }
    ResourceEvent& RemovedResource() override { return resourceEvent; }
    CountChangedEvent& StoredResourcesCountChanged() override { return countEvent; }
    TotalChangedEvent& TotalStoredResourcesCountChanged() override { return totalEvent; }
    bool HasStoredResourcesOfType(const WorldResources::WorldResourceType& type) const override
    {
        return StoredResourcesCountOfType(type) > 0;
    }
    int StoredResourcesCountOfType(const WorldResources::WorldResourceType& type) const override
    {
        // Types are told apart by address. find is used because operator[] would insert an entry
        // and cannot be called in a const method; a type that was never stored counts as 0.
        const auto it = counts.find(&type);
        return it == counts.end() ? 0 : it->second;
    }
    // Adding and removing both refuse and set the out parameter to null. No payment can therefore
    // lower the counts, and a trip ends in these tests when the test itself sets the count to 0.
    bool TryAddResource(WorldResources::WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    bool TryRemoveResource(WorldResources::WorldResourceType&, IMetaStorage*& storage) override
    {
        storage = nullptr;
        return false;
    }
    const std::string& GetKeyForSaving(const WorldResources::WorldResourceType&) override { return key; }
    void ClearAllStorage() override { counts.clear(); }

    std::map<const WorldResources::WorldResourceType*, int> counts;
    ResourceEvent resourceEvent;
    CountChangedEvent countEvent;
    TotalChangedEvent totalEvent;
    std::string key;
};

} // namespace

class WorkerAITest : public AIFixture
{
protected:
    // A handle of plain pointers that owns nothing. Copies refer to the same worker, so it can be
    // returned by value and kept in a vector.
    struct Worker
    {
        Character* character = nullptr;
        WalkingMovement* movement = nullptr;
        RecordingAnimator* animator = nullptr;
        AI::Worker::WorkerAI* ai = nullptr;

        // The AI has a brain state and an action state, and they change separately: a worker can
        // be Searching and Resting at the same time. Tests therefore often check both.
        bool BrainIs(const AI::Worker::WorkerBrainStateBase& state) const { return ai->CurrentBrainStateIs(state); }
        bool Searching() const { return BrainIs(ai->SearchForNewJobState()); }
        bool Completing() const { return BrainIs(ai->CompleteTargetJobState()); }
        bool Resting() const { return ai->ActionState() == &ai->IdleRestState(); }
        bool Walking() const { return ai->ActionState() == &ai->MovingState(); }
    };

    WorkerAITest()
    {
        // A quarter second is exact in binary, so four frames add up to exactly 1 s. The test of
        // the one-second limit depends on that.
        engine.SetFrameTime(0.25f);
        jobs = &Object("Jobs").AddComponent<FakeLevelWorldJobs>();
        restPoints = &Object("RestPoints").AddComponent<LevelRestPoints>();
    }

    // Builds the worker without starting it, so that a test can still set bounds, storage or trip
    // permission before Start.
    Worker MakeWorker(const std::string& name, const engine::Vector3& position = {})
    {
        Worker worker;
        worker.character = &MakeCharacter(name, position);
        engine::GameObject& object = worker.character->GetGameObject();
        worker.movement = &object.AddComponent<WalkingMovement>();
        worker.animator = &object.AddComponent<RecordingAnimator>();
        // The character's own fields are pointed at the recorders, so walks and animations asked
        // for through the character end up in their lists.
        SetField(*worker.character, "_movement", engine::Ref<CharacterMovementBase>(*worker.movement));
        SetField(*worker.character, "_characterAnimator", engine::Ref<CharacterAnimator>(*worker.animator));
        worker.ai = &Object(name + "AI").AddComponent<AI::Worker::WorkerAI>();
        return worker;
    }

    // Construct passes in the character, the job registry and the rest point provider before
    // Initialize runs. Afterwards the worker is searching and knows the jobs listed at that
    // moment.
    void Start(Worker& worker)
    {
        worker.ai->Construct(*worker.character, engine::Ref<WorldJobs::ILevelWorldJobs>(*jobs),
                             engine::Ref<IRestPointProvider>(*restPoints));
        worker.ai->Initialize();
    }

    Worker StartWorker(const std::string& name, const engine::Vector3& position = {})
    {
        Worker worker = MakeWorker(name, position);
        Start(worker);
        return worker;
    }

    // Job and state sit on two objects that start at the same place, so a test can move the
    // working point away from the job. With listed false the job stays out of the registry, and a
    // test must raise openedNewJob to make it known.
    FakeJob& MakeJob(const std::string& name, const engine::Vector3& workingPosition, bool listed = true)
    {
        FakeJob& job = Object(name, workingPosition).AddComponent<FakeJob>();
        job.state = &Object(name + "State", workingPosition).AddComponent<FakeState>();
        if (listed)
            jobs->active.emplace_back(job);
        return job;
    }

    RestPoint& MakePoint(const std::string& name, const engine::Vector3& position, const std::string& animation)
    {
        engine::GameObject& object = Object(name, position);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(0.5f);
        sphere.SetIsTrigger(true);
        auto& trigger = object.AddComponent<Triggers::CharacterTrigger>();
        RestPoint& point = object.AddComponent<RestPoint>();
        point.SetCharactersTrigger(engine::Ref<Triggers::CharacterTrigger>(trigger));
        point.SetRestAnimation(animation);
        // Copies the list, appends the new point and sets the whole list again. Earlier points
        // stay, and the order of creation is the order that decides ties. Tests that use points
        // call restPoints->Initialize after adding them.
        std::vector<engine::Ref<RestPoint>> points = restPoints->RestPoints();
        points.emplace_back(point);
        restPoints->SetRestPoints(points);
        return point;
    }

    // Past one search (more than 1 s) and no further check of anything else.
    void StepPastOneSearch() { engine.StepSeconds(1.25); }

    FakeLevelWorldJobs* jobs = nullptr;
    LevelRestPoints* restPoints = nullptr;
};

// The first five rows fail for one reason each, although their priority of 9 would put them in
// front. Of the rest, HighFar leads with priority 5, and the three of priority 0 follow by job
// distance: 0.5, 1 and 3.
TEST_F(WorkerAITest, CandidatesAreFilteredThenRankedByPriorityThenJobDistanceWithThePreviousJobFirst)
{
    struct Case
    {
        const char* name;
        int slots;
        bool needHuman;
        bool doable;
        bool hasState;
        // The working position is held against the bounds, the job position is used for the
        // distance. They differ on purpose: ranked by working point, the three low jobs would come
        // out in reverse, at 1, 4 and 4.5.
        engine::Vector3 workingPosition;
        engine::Vector3 jobPosition;
        int priority;
    };
    // The worker stands at the origin; its bounds hold x from -5 to 5.
    const std::vector<Case> cases{
        {"NoSlotLeft", 0, true, true, true, {1, 0, 0}, {1, 0, 0}, 9},
        {"NoHumanNeeded", 1, false, true, true, {1, 0, 0}, {1, 0, 0}, 9},
        {"NotDoable", 1, true, false, true, {1, 0, 0}, {1, 0, 0}, 9},
        {"NoState", 1, true, true, false, {1, 0, 0}, {1, 0, 0}, 9},
        {"OutOfBounds", 1, true, true, true, {20, 0, 0}, {1, 0, 0}, 9},
        {"LowFar", 1, true, true, true, {1, 0, 0}, {3, 0, 0}, 0},
        {"LowNear", 1, true, true, true, {4, 0, 0}, {1, 0, 0}, 0},
        {"HighFar", 1, true, true, true, {1, 0, 0}, {4, 0, 0}, 5},
        {"LowNearestObjectFarWorkingPoint", 1, true, true, true, {4.5f, 0, 0}, {0.5f, 0, 0}, 0},
    };
    std::map<const WorldJobs::IWorldJob*, std::string> names;
    for (const Case& c : cases)
    {
        FakeJob& job = MakeJob(c.name, c.jobPosition);
        job.slots = c.slots;
        job.needHuman = c.needHuman;
        job.priority = c.priority;
        job.state->doable = c.doable;
        // Moves the state's object alone; the job stays at jobPosition.
        job.state->GetTransform().SetPosition(c.workingPosition);
        if (!c.hasState)
            job.state = nullptr;
        names[&job] = c.name;
    }
    Worker worker = MakeWorker("Worker");
    AI::ZoneBounds& bounds = Object("Bounds").AddComponent<AI::ZoneBounds>();
    bounds.SetWorkBoundsSize({10.0f, 10.0f, 10.0f});
    worker.ai->SetJobBounds({engine::Ref<AI::ZoneBounds>(bounds)});
    Start(worker);
    // Ranks afresh on each call, so the same lambda shows what a changed target job or changed
    // bounds do to the order.
    auto ranked = [&]
    {
        std::vector<std::string> result;
        for (const WorldJobs::IWorldJob* job : SearchForNewJobState::GetPossibleSortedJobsFor(*worker.ai))
            result.push_back(names[job]);
        return result;
    };

    EXPECT_EQ(ranked(), (std::vector<std::string>{"HighFar", "LowNearestObjectFarWorkingPoint", "LowNear", "LowFar"}))
        << "equal priorities go by the job object's distance, not the working point's";

    // The registry keeps the order of the rows above, so index 5 is LowFar and index 0 is
    // NoSlotLeft. Reordering the rows means changing these indices.
    auto* lowFar = dynamic_cast<FakeJob*>(jobs->active[5].Get());
    worker.ai->SetTargetJobState(lowFar->state, lowFar);
    EXPECT_EQ(ranked(), (std::vector<std::string>{"LowFar", "HighFar", "LowNearestObjectFarWorkingPoint", "LowNear"}))
        << "the previous job first, whatever its priority";

    auto* full = dynamic_cast<FakeJob*>(jobs->active[0].Get());
    worker.ai->SetTargetJobState(full->state, full);
    EXPECT_EQ(ranked().front(), "HighFar") << "a previous job that is no candidate changes nothing";

    // Lifting the bounds lets in OutOfBounds, whose priority of 9 puts it first. The other four
    // rejected jobs stay out, since their reasons have nothing to do with position.
    worker.ai->SetJobBounds({});
    EXPECT_EQ(ranked(), (std::vector<std::string>{"OutOfBounds", "HighFar", "LowNearestObjectFarWorkingPoint",
                                                  "LowNear", "LowFar"}))
        << "without bounds a worker takes jobs anywhere";
    // PointInJobBounds has to handle the empty list itself, because the shared check on the next
    // line refuses every point when given no bounds.
    EXPECT_TRUE(worker.ai->PointInJobBounds({100.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(AI::ZoneBounds::PositionInAnyOfBounds({0.0f, 0.0f, 0.0f}, {})) << "while an empty list holds nothing";
}

TEST_F(WorkerAITest, TheSearchRunsOnlyOnceMoreThanASecondHasPassedAndKeepsNoJobInTheSharedList)
{
    FakeJob& job = MakeJob("Job", {3.0f, 0.0f, 0.0f});
    Worker worker = StartWorker("Worker");
    ASSERT_TRUE(worker.Searching());
    EXPECT_EQ(worker.ai->AvailableJobs().size(), 1u);

    // Four frames of 0.25 s make exactly 1.0 s, which must not trigger the search; the fifth
    // brings 1.25 s and does.
    engine.Step(4);
    EXPECT_TRUE(worker.Searching()) << "exactly 1 s is not more than 1 s";
    engine.Step();
    ASSERT_TRUE(worker.Completing());
    EXPECT_EQ(worker.ai->TargetJob(), &job);
    // The slot is taken when the job is chosen, before the worker arrives, so other workers see it
    // as full during the walk.
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 0);
    ASSERT_TRUE(worker.Walking());
    EXPECT_EQ(worker.movement->moves.back(), (engine::Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(worker.movement->lastForward, (engine::Vector3{1.0f, 0.0f, 0.0f}));
    // The candidate list is static and not tied to one worker. Left filled, it would keep
    // referring to jobs after the search that needed them.
    EXPECT_TRUE(SearchForNewJobState::SharedCandidates().empty());

    // The fake movement never arrives by itself. This flag stands for arrival, and one frame later
    // the worker has stopped and been turned to the state's forward direction.
    worker.movement->standing = true;
    engine.Step();
    EXPECT_EQ(worker.ai->ActionState(), &worker.ai->IdleState()) << "standing in the work area";
    EXPECT_EQ(worker.movement->rotations.back(), (engine::Vector3{1.0f, 0.0f, 0.0f}));
}

// Only the root is raised, and none of the jobs is listed, so the sub-jobs can only come from
// walking down the tree. Breadth first would put Other before Leaf.
TEST_F(WorkerAITest, AJobOpenedLaterJoinsWithItsSubJobsDepthFirst)
{
    Worker worker = StartWorker("Worker");
    FakeJob& root = MakeJob("Root", {}, false);
    FakeJob& mid = MakeJob("Mid", {}, false);
    FakeJob& leaf = MakeJob("Leaf", {}, false);
    FakeJob& other = MakeJob("Other", {}, false);
    root.subJobs = {&mid, &other};
    mid.subJobs = {&leaf};
    jobs->openedNewJob.Raise(root);
    std::vector<WorldJobs::IWorldJob*> known;
    for (const auto& job : worker.ai->AvailableJobs())
        known.push_back(job.Get());
    EXPECT_EQ(known, (std::vector<WorldJobs::IWorldJob*>{&root, &mid, &leaf, &other}));
}

TEST_F(WorkerAITest, TheJobsSlotIsReturnedOnEveryWayOutOfCompletingIt)
{
    struct Case
    {
        const char* how;
        // A plain function pointer is enough because the lambdas capture nothing; what they act on
        // comes in as parameters.
        void (*cause)(WorkerAITest&, Worker&, FakeJob&);
        double secondsBefore; // nothing happens that long
        double secondsUntil;  // the worker is out by then
    };
    // The waits add up to the limits named in the rows: 2.5 + 0.5 = 3 s for the state check and
    // 1.75 + 0.25 = 2 s for the collision. In the third row the target job is cleared as well, yet
    // the slot must still go back to the job that was held.
    const std::vector<Case> cases{
        {"the state went inactive, at the 3 s check",
         [](WorkerAITest&, Worker&, FakeJob& job) { job.state->active = false; }, 2.5, 0.5},
        {"the state is no longer doable, at the 3 s check",
         [](WorkerAITest&, Worker&, FakeJob& job) { job.state->doable = false; }, 2.5, 0.5},
        {"the state is gone",
         [](WorkerAITest&, Worker& worker, FakeJob&) { worker.ai->SetTargetJobState(nullptr, nullptr); }, 2.5, 0.5},
        {"pressed against another character for 2 s",
         [](WorkerAITest&, Worker& worker, FakeJob&) { worker.character->SetIsCollidedWithCharacter(true); }, 1.75,
         0.25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        // Drops the previous row's job from the registry, so the new worker starts out knowing
        // just the job made here.
        jobs->active.clear();
        FakeJob& job = MakeJob("Job", {3.0f, 0.0f, 0.0f});
        Worker worker = StartWorker("Worker");
        StepPastOneSearch();
        ASSERT_TRUE(worker.Completing());
        ASSERT_EQ(job.AvailableIntendedWorkersSlotsCount(), 0);
        // The completing state's clock kept the time of its search frame: let it come round once.
        engine.StepSeconds(3.0);
        ASSERT_TRUE(worker.Completing()) << "the state is still active and doable";

        c.cause(*this, worker, job);
        engine.StepSeconds(c.secondsBefore);
        // Checked just short of the limit, so that leaving too early fails as well as leaving too
        // late.
        EXPECT_TRUE(worker.Completing());
        EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 0);
        engine.StepSeconds(c.secondsUntil);
        EXPECT_TRUE(worker.Searching()) << "through the way to rest, back to the search";
        EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 1);
        // Workers of earlier rows remain in the scene; disabling this one keeps it from acting
        // during the next row.
        worker.ai->SetEnabled(false);
    }
}

TEST_F(WorkerAITest, TheWatchdogLeavesAWorkerThatIsNotOnAJobAlone)
{
    Worker worker = StartWorker("Worker");
    worker.character->SetIsCollidedWithCharacter(true);
    // Twice the 2 s after which a worker on a job gives it up, yet the search goes on.
    engine.StepSeconds(4.0);
    EXPECT_TRUE(worker.Searching());
    EXPECT_TRUE(worker.ai->CollisionWatchdog().InCollision());
    worker.character->SetIsCollidedWithCharacter(false);
    // No frame is stepped in between: the watchdog follows the character's flag at once.
    EXPECT_FALSE(worker.ai->CollisionWatchdog().InCollision());
}

TEST_F(WorkerAITest, AWorkerWithNothingToDoRestsAtTheNearestFreePointAndLeavesItForAJob)
{
    RestPoint& near = MakePoint("Near", {3.0f, 0.0f, 0.0f}, "Rest_Standing_1");
    MakePoint("Far", {5.0f, 0.0f, 0.0f}, "Rest_Sitting_1");
    restPoints->Initialize();
    Worker worker = StartWorker("Worker");

    StepPastOneSearch();
    ASSERT_EQ(worker.ai->TargetRestPoint(), &near);
    // The point is claimed when the worker sets out, not when it arrives, so two workers do not
    // walk to the same one.
    EXPECT_EQ(near.StoredCharacter(), worker.character);
    EXPECT_TRUE(worker.Searching()) << "the search goes on while it walks";
    ASSERT_TRUE(worker.Walking());
    EXPECT_EQ(worker.movement->moves.back(), near.Position());

    worker.movement->standing = true;
    engine.Step();
    ASSERT_TRUE(worker.Resting());
    EXPECT_TRUE(worker.animator->LastIs("Rest_Standing_1"));
    // The count so far is the baseline, so the check does not depend on how often the animation
    // was played on arrival.
    const int plays = worker.animator->Count("Rest_Standing_1");
    engine.Step(2);
    EXPECT_EQ(worker.animator->Count("Rest_Standing_1"), plays + 2) << "kept playing every frame";
    StepPastOneSearch();
    EXPECT_TRUE(worker.Resting()) << "a held point is not searched for again";
    EXPECT_EQ(worker.ai->TargetRestPoint(), &near);

    // The worker read the registry when it started, so this job is left unlisted and announced
    // through the event.
    FakeJob& job = MakeJob("Job", {-4.0f, 0.0f, 0.0f}, false);
    jobs->openedNewJob.Raise(job);
    // With the flag left on, the worker would count as having arrived at the job at once and would
    // not be seen walking.
    worker.movement->standing = false;
    StepPastOneSearch();
    ASSERT_TRUE(worker.Completing());
    EXPECT_EQ(worker.ai->TargetRestPoint(), nullptr);
    EXPECT_EQ(near.StoredCharacter(), nullptr) << "taking a job frees the point";
    EXPECT_TRUE(worker.Walking());
    EXPECT_TRUE(worker.animator->LastIs("None")) << "leaving the rest stops its animation";
}

TEST_F(WorkerAITest, ABumpedRestingWorkerFreesItsPointForAnother)
{
    RestPoint& point = MakePoint("Point", {3.0f, 0.0f, 0.0f}, "Rest_Standing_1");
    restPoints->Initialize();
    Worker worker = StartWorker("Worker");
    Character& other = MakeCharacter("Other", {3.0f, 0.0f, 1.0f});
    StepPastOneSearch();
    worker.movement->standing = true;
    engine.Step();
    ASSERT_TRUE(worker.Resting());
    // This is the only point and it lies 1 unit from the other character, so a null answer can
    // only come from the claim or the occupancy.
    EXPECT_EQ(restPoints->TryGetClosestRestPoint(other.Position(), other), nullptr) << "claimed by the worker";

    // No frame follows the bump, so the stop, the cleared target and the freed point must all
    // happen within this call.
    worker.character->Bump({3.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}, nullptr);
    EXPECT_EQ(worker.ai->ActionState(), &worker.ai->IdleState());
    EXPECT_TRUE(worker.Searching()) << "the brain does not change";
    EXPECT_EQ(worker.ai->TargetRestPoint(), nullptr);
    EXPECT_EQ(point.StoredCharacter(), nullptr);
    EXPECT_EQ(restPoints->TryGetClosestRestPoint(other.Position(), other), &point);

    // Puts the worker into the moving state by hand; the second bump must leave that walk alone.
    worker.ai->MoveTo({1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    worker.character->Bump({}, {}, nullptr);
    EXPECT_TRUE(worker.Walking()) << "only a resting worker reacts to a bump";
}

// Two jobs with one slot each and a single rest point for three workers give a fixed split, two
// completing and one resting, so working and resting frames are measured together.
TEST_F(WorkerAITest, WorkingSearchingAndRestingFramesAllocateNothing)
{
    MakePoint("Point", {-3.0f, 0.0f, 0.0f}, "Rest_Standing_1");
    restPoints->Initialize();
    MakeJob("Near", {2.0f, 0.0f, 0.0f});
    MakeJob("Far", {4.0f, 0.0f, 0.0f}).priority = 1;
    std::vector<Worker> workers;
    for (const char* name : {"First", "Second", "Third"})
    {
        Worker worker = MakeWorker(name);
        // The test's own records are kept out of the count.
        worker.movement->moves.reserve(4096);
        worker.movement->rotations.reserve(4096);
        worker.animator->plays.reserve(4096);
        // Set before Start, so walks end on the next check and the workers soon reach a steady
        // state.
        worker.movement->standing = true;
        Start(worker);
        workers.push_back(worker);
    }
    // Lets the workers choose jobs and a point first; allocations made while settling are not
    // counted.
    engine.StepSeconds(5.0);
    int completing = 0;
    int resting = 0;
    for (const Worker& worker : workers)
    {
        completing += worker.Completing() ? 1 : 0;
        resting += worker.Resting() ? 1 : 0;
    }
    ASSERT_EQ(completing, 2);
    ASSERT_EQ(resting, 1);

    // Ten seconds are 40 frames, long enough for several searches by the resting worker and
    // several 3 s checks by the two on jobs.
    EXPECT_EQ(engine::testing::AllocationsDuring([this] { engine.StepSeconds(10.0); }), 0u);
}

class WorkerSpendZoneTest : public WorkerAITest
{
protected:
    // Links the chain a trip depends on: the level services hold the progression, the progression
    // announces an opener, and the opener names the zone. The progression is bound here, before
    // any test starts a worker.
    WorkerSpendZoneTest()
    {
        auto& level = Object("Level").AddComponent<Core::LevelServices>();
        level.Initialize();
        progression = &Object("Progression").AddComponent<Progression::LevelProgression>();
        level.BindAsSelf<Progression::LevelProgression>(*progression);
        zone = &Object("Zone", {7.0f, 0.0f, 2.0f}).AddComponent<SpendZones::ResourceSpendZone>();
        // The zone asks for 3 wood while the tests store 1 or 2, so a trip must not wait until the
        // full price is in storage.
        zone->SetCustomTargetResourcesToSpend({SpendZones::SpendData(3, wood.get())});
        opener = &Object("Opener").AddComponent<WorldJobs::Openers::WorldOpener>();
        SetField(*opener, "_spendZone", engine::Ref<SpendZones::ResourceSpendZone>(*zone));
    }

    // The character gets its storage and the AI its trip permission before Start. The storage is
    // passed by address, so tests can change its counts while the worker runs.
    Worker StartSpender(bool allowTrips)
    {
        Worker worker = MakeWorker("Worker");
        worker.character->Construct(engine::Ref<MetaStorages::IMetaStorage>(&storage), {}, {}, {});
        worker.ai->SetAllowAutoSpendResources(allowTrips);
        Start(worker);
        return worker;
    }

    bool WalkedToZone(const Worker& worker) const
    {
        // The emptiness check must come first, since back() on an empty vector is undefined. Only
        // the latest walk counts, and it must lead to the interaction position the zone reports.
        return !worker.movement->moves.empty() && worker.movement->moves.back() == zone->InteractionZonePosition();
    }

    std::unique_ptr<WorldResources::WorldResourceType> wood = std::make_unique<WorldResources::WorldResourceType>();
    CountingStorage storage;
    Progression::LevelProgression* progression = nullptr;
    SpendZones::ResourceSpendZone* zone = nullptr;
    WorldJobs::Openers::WorldOpener* opener = nullptr;
};

TEST_F(WorkerSpendZoneTest, AllowedTripsCarryStoredResourcesToTheShownStepsZoneAndThenResumeTheSearch)
{
    Worker worker = StartSpender(true);
    storage.counts[wood.get()] = 2;
    // Wood is in storage and trips are allowed, so the missing zone is the one thing that holds
    // the worker back.
    engine.StepSeconds(1.0);
    EXPECT_TRUE(worker.Searching()) << "no step with a zone shown yet";

    // The zone becomes the target within this call; the walk follows at the next check, inside the
    // second stepped below.
    progression->OnGroupTargetActivated(*opener);
    EXPECT_EQ(worker.ai->SpendZonePart().CurrentSpendZoneTarget(), zone);
    engine.StepSeconds(1.0);
    ASSERT_TRUE(worker.BrainIs(worker.ai->IdleBrainState()));
    EXPECT_TRUE(WalkedToZone(worker));
    EXPECT_EQ(worker.movement->lastForward, (engine::Vector3{0.0f, 0.0f, 1.0f}));
    // Remembered because the target stays the same: a repeated order shows only in the number of
    // recorded walks.
    const std::size_t walks = worker.movement->moves.size();
    engine.StepSeconds(1.0);
    EXPECT_GT(worker.movement->moves.size(), walks) << "every second the walk is issued again";

    // Plays the part of a finished payment, which the fake storage cannot carry out.
    storage.counts[wood.get()] = 0;
    engine.StepSeconds(1.0);
    EXPECT_TRUE(worker.Searching()) << "nothing left to pay";
}

TEST_F(WorkerSpendZoneTest, ATripTakesAWorkerOffItsJobAndGivesTheSlotBack)
{
    FakeJob& job = MakeJob("Job", {3.0f, 0.0f, 0.0f});
    Worker worker = StartSpender(true);
    progression->OnGroupTargetActivated(*opener);
    // Storage is still empty, so no trip competes with the job and the worker is sure to hold the
    // slot before wood appears.
    StepPastOneSearch();
    ASSERT_TRUE(worker.Completing());
    ASSERT_EQ(job.AvailableIntendedWorkersSlotsCount(), 0);

    storage.counts[wood.get()] = 1;
    engine.StepSeconds(1.0);
    ASSERT_TRUE(worker.BrainIs(worker.ai->IdleBrainState()));
    EXPECT_EQ(job.AvailableIntendedWorkersSlotsCount(), 1);
}

TEST_F(WorkerSpendZoneTest, WithTripsOffTheWorkerNeverLeavesItsSearch)
{
    Worker worker = StartSpender(false);
    storage.counts[wood.get()] = 2;
    progression->OnGroupTargetActivated(*opener);
    // Looks after each second and not just at the end, because a worker that left and came back in
    // between could otherwise go unnoticed.
    for (int second = 0; second < 4; ++second)
    {
        engine.StepSeconds(1.0);
        EXPECT_FALSE(worker.BrainIs(worker.ai->IdleBrainState()));
    }
    EXPECT_FALSE(WalkedToZone(worker));
}

// Uses the plain worker fixture, since the spend zone fixture binds a progression in its
// constructor.
TEST_F(WorkerAITest, AWorkerInASceneWithoutAProgressionKeepsItsTripsInertAndLogsNothing)
{
    struct Case
    {
        const char* scene;
        bool withLocator;
    };
    for (const Case& c : {Case{"no level services", false}, Case{"level services without a progression", true}})
    {
        SCOPED_TRACE(c.scene);
        // Cleared before the scene is built, so errors from setting it up are counted and those of
        // the previous round are not.
        engine.Logs().Clear();
        Core::LevelServices* level = nullptr;
        if (c.withLocator)
        {
            level = &Object("Level").AddComponent<Core::LevelServices>();
            level->Initialize();
        }
        Worker worker = MakeWorker("Worker");
        worker.ai->SetAllowAutoSpendResources(true);
        Start(worker);
        // Three seconds give both the search and the trip check, which comes every second, more
        // than one chance to run and log something.
        engine.StepSeconds(3.0);

        EXPECT_EQ(worker.ai->SpendZonePart().LevelProgression(), nullptr);
        EXPECT_TRUE(worker.Searching());
        EXPECT_EQ(engine.Logs().Count(engine::LogLevel::Error), 0) << engine.DumpLogs();
        // Ends the round: the worker is switched off and the level services, if any, are
        // destroyed, so neither carries over into a following scene.
        worker.ai->SetEnabled(false);
        if (level)
            engine::Object::Destroy(level->GetGameObject());
        engine.Step();
    }
}

} // namespace Quorvane::Characters::Tests
