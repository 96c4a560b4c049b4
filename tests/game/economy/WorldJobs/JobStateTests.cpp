// The state kinds: how work time, speed factors, aborts, the hero and the storages complete them, and that a
// finished work step is taken once.

#include "StubInteractionZone.h"
#include "WorldJobsFixture.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/AllocationCounter.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Characters/Contracts/CharacterMultipliersStaticData.h"
#include "game/characters/Player/Contracts/Player.h"
#include "game/economy/WorldJobs/JobStates/InterruptibleTimeState.h"
#include "game/economy/WorldJobs/JobStates/TimeAnyCharacterInsideState.h"
#include "game/economy/WorldJobs/JobStates/TimeState.h"
#include "game/economy/WorldJobs/JobStates/UninterruptedTimeState.h"
#include "game/economy/WorldJobs/JobStates/WaitForCustomRequestState.h"
#include "game/economy/WorldJobs/JobStates/WaitTimeState.h"

namespace QuorvaneTests
{
namespace
{

using Quorvane::Characters::Character;
using Quorvane::InteractionZones::IInteractionZone;
using Quorvane::WorldJobs::JobResults::JobResult;
using Quorvane::WorldJobs::JobStates::InterruptibleTimeState;
using Quorvane::WorldJobs::JobStates::TimeState;
using Quorvane::WorldJobs::JobStates::UninterruptedTimeState;
using Quorvane::WorldJobs::JobStates::WaitForCustomRequestState;
using Quorvane::WorldJobs::JobStates::WaitTimeState;

// Runs one state kind as the first of two states, so completion is seen as the job moving on to
// `next`. Work time is fed through the stub zone, while waiting states advance with the engine's
// frames. A frame is 1/8 s, so one second is 8 frames.
class JobStateTest : public WorldJobsTest
{
protected:
    JobStateTest() : zone(Make<StubInteractionZone>("Zone")), next(Make<TestState>("Next")) {}

    // The kind as state 0 of a job of two states, on zone `zone`, with `results`.
    template <class T>
    T& StartedJobWith(const std::vector<JobResult*>& results = {}, float workTime = -1.0f, float jobSpeed = 1.0f)
    {
        T& state = Make<T>("Work");
        // The two waiting kinds are left out because they are not worked in a zone. The test is
        // made at compile time for each state kind.
        if constexpr (!std::is_same_v<T, WaitTimeState> && !std::is_same_v<T, WaitForCustomRequestState>)
            SetField(state, "_interactionZone", engine::Ref<IInteractionZone>(zone));
        // A negative time, the default, leaves the state's own value alone, while 0 would be
        // written. The waiting state keeps its time in a field of another name.
        if (workTime >= 0.0f)
            SetField(state, std::is_same_v<T, WaitTimeState> ? "_waitTime" : "_workTime", workTime);
        std::vector<engine::Ref<JobResult>> refs(results.begin(), results.end());
        SetField(state, "_results", refs);
        job = &MakeJob({&state, &next});
        // The look carries the job's speed factor and is added before Initialize, so it is there
        // when the job starts. It multiplies with the worker's own factor.
        job->SubVisuals().push_back({engine::Ref(MakeLook(jobSpeed)), {}});
        job->Initialize();
        Follow(*job);
        job->StartWorking();
        return state;
    }

    Character& MakeCharacter(const std::string& name, float jobSpeed = 1.0f)
    {
        Character& character = Make<Character>(name);
        // The character is given a plain pointer to this data, so the fixture owns it. Holding it
        // through unique_ptr keeps its address fixed when the vector grows.
        auto& data = *_factors.emplace_back(std::make_unique<Quorvane::Characters::CharacterMultipliersStaticData>());
        SetField(data, "_jobSpeedMultiplier", jobSpeed);
        character.SetMultipliersData(&data);
        return character;
    }

    // `frames` frames of work of `dt` each.
    void Work(Character& character, int frames, float dt = Frame)
    {
        // Only the zone is driven here and the engine does not step, so states that count engine
        // frames make no progress from this.
        for (int i = 0; i < frames; ++i)
            zone.Work(character, dt);
    }

    StubInteractionZone& zone;
    TestState& next;
    // Points to the job started last. A test that starts a second job checks that one from then
    // on.
    WorldJob* job = nullptr;

private:
    std::vector<std::unique_ptr<Quorvane::Characters::CharacterMultipliersStaticData>> _factors;
};

TEST_F(JobStateTest, ThreeSecondsOfWorkAtFactorOneAndAHalfOnALookOfTwoTakeOneSecond)
{
    auto& state = StartedJobWith<InterruptibleTimeState>({}, 3.0f, 2.0f);
    Character& worker = MakeCharacter("Worker", 1.5f);
    zone.Start(worker);

    // 3 s divided by the worker's 1.5 and the look's 2 gives 1 s, which is 8 frames. After 7 the
    // state is still current, and the eighth completes it.
    EXPECT_FLOAT_EQ(state.WorkTimeMultiplied(), 1.0f);
    Work(worker, 7);
    EXPECT_EQ(job->CurrentJobState(), &state);
    Work(worker, 1);
    EXPECT_EQ(job->CurrentJobState(), &next);
}

TEST_F(JobStateTest, ZoneLogicIsOnOnlyWhileTheZoneStateIsCurrentAndTakesItsWorkTypes)
{
    auto& state = StartedJobWith<InterruptibleTimeState>();
    EXPECT_EQ(zone.initializeCount, 1);
    EXPECT_TRUE(zone.logicEnabled);
    Character& worker = MakeCharacter("Worker");
    zone.Start(worker);
    // Eight frames finish the work at its default time, and the job leaves the state. The zone
    // going off is therefore the result of leaving, not of an abort.
    Work(worker, 8);
    EXPECT_FALSE(zone.logicEnabled);
    EXPECT_FALSE(state.StateIsActive());
    EXPECT_EQ(state.GetWorkingPosition(), zone.targetPoint);
}

TEST_F(JobStateTest, AfterAnAbortInterruptibleWorkStartsAgainAndUninterruptedWorkGoesOn)
{
    struct Case
    {
        const char* kind;
        // After 16 frames, 2 s of the 3 s are done. Interruptible work loses them and needs all 24
        // frames again, while uninterrupted work needs only the 8 that are left.
        int framesAfterComingBack; // of 1/8 s, to finish 3 s of work after 2 s and an abort
    };
    for (const Case& test : {Case{"interruptible", 24}, Case{"uninterrupted", 8}})
    {
        engine.Logs().Clear();
        // The casts give both branches the same pointer type, which the conditional operator needs
        // for two unrelated state classes.
        WorldJobState* state = std::string(test.kind) == "interruptible"
                                   ? static_cast<WorldJobState*>(&StartedJobWith<InterruptibleTimeState>({}, 3.0f))
                                   : static_cast<WorldJobState*>(&StartedJobWith<UninterruptedTimeState>({}, 3.0f));
        Character& worker = MakeCharacter("Worker");
        zone.Start(worker);
        Work(worker, 16);
        zone.Abort(worker);
        zone.Start(worker);
        // Stops one frame short, so the two checks together pin the completion to an exact frame
        // and not just to some time before it.
        Work(worker, test.framesAfterComingBack - 1);
        EXPECT_EQ(job->CurrentJobState(), state) << test.kind;
        Work(worker, 1);
        EXPECT_EQ(job->CurrentJobState(), &next) << test.kind;
    }
}

TEST_F(JobStateTest, TheHeroTakingOverAWorkerStartsTheWorkAgainAndCompletesItAsThePlayer)
{
    auto& state = StartedJobWith<InterruptibleTimeState>({}, 1.0f);
    Character& worker = MakeCharacter("Worker");
    auto& hero = Make<Quorvane::Characters::Player>("Hero");
    std::vector<std::string> events;
    state.StateJobStarted.Subscribe([&](WorldJobState&, Character& c) { events.push_back("Started:" + Name(c)); });
    state.StateJobAborted.Subscribe([&](WorldJobState&, Character& c) { events.push_back("Aborted:" + Name(c)); });

    zone.Start(worker);
    // Six of the eight frames are done when the hero takes over. If they were kept, his second
    // frame would finish the work. Seven frames without completion show that he began at 0.
    Work(worker, 6);
    EXPECT_FALSE(state.CompletedByPlayer());
    EXPECT_FALSE(state.NeedHumanWorker(hero)) << "while the worker works, only he is wanted";
    zone.Abort(worker);
    zone.Start(hero);
    EXPECT_TRUE(state.CompletedByPlayer());
    Work(hero, 7);
    EXPECT_EQ(job->CurrentJobState(), &state) << "progress began again at 0";
    bool byPlayer = false;
    // The flag is read inside the event, at the moment the state is left, since that is when
    // listeners need to know who completed it.
    job->StateCompleted.Subscribe([&](WorldJobState& left) { byPlayer = left.CompletedByPlayer(); });
    Work(hero, 1);
    EXPECT_TRUE(byPlayer);
    // The hero's completed visit adds no abort to the list. Only the worker who left before the
    // end is reported as aborted.
    EXPECT_EQ(events, (std::vector<std::string>{"Started:Worker", "Aborted:Worker", "Started:Hero"}));
}

TEST_F(JobStateTest, ATimeStateOfDefaultWorkTimeCompletesOnTheFirstFrameOfWork)
{
    auto& state = StartedJobWith<TimeState>();
    EXPECT_FLOAT_EQ(state.WorkTime(), 0.0f);
    Character& worker = MakeCharacter("Worker");
    zone.Start(worker);
    // With a work time of 0 the state still waits for a frame of work. Starting the visit is not
    // enough to complete it.
    zone.Work(worker, Frame);
    EXPECT_EQ(job->CurrentJobState(), &next);
}

TEST_F(JobStateTest, AWaitOfFiveSecondsOnALookOfTwoTakesTwoAndAHalf)
{
    auto& state = StartedJobWith<WaitTimeState>({}, 5.0f, 2.0f);
    engine.Step(1);
    // A look of 2 takes 0.25 s off the wait in each 1/8 s frame, so 5 becomes 4.75. After 19
    // frames 0.25 is left, and the twentieth ends the wait.
    EXPECT_FLOAT_EQ(state.TimeToCompleteStateLeft(), 4.75f);
    engine.Step(18);
    EXPECT_EQ(job->CurrentJobState(), &state);
    engine.Step(1);
    EXPECT_EQ(job->CurrentJobState(), &next);
    EXPECT_FALSE(state.Enabled()) << "its per-frame work stops when it is left";
}

TEST_F(JobStateTest, ACustomRequestCompletesTheStateOnlyWhileItIsCurrent)
{
    auto& state = StartedJobWith<WaitForCustomRequestState>();
    state.CompleteRequestState();
    EXPECT_EQ(job->CurrentJobState(), &next);
    // The state has been left by now, so a second request must not push the job on from `next`.
    state.CompleteRequestState();
    EXPECT_EQ(job->CurrentJobState(), &next);
}

// The completion step after the work is done: refused, every frame retries only the completion; accepted, it runs
// once, and the visit's later frames (results still running) do nothing more.
TEST_F(JobStateTest, AFinishedInterruptibleWorkIsTakenOnceWhileTheCompletionIsRefusedOrPending)
{
    TestResult& result = Make<TestResult>("Result");
    // With these two switches the test refuses the completion first and then holds it open, so
    // both waits can be looked at apart.
    result.accepts = false;
    result.finishAtOnce = false;
    auto& state = StartedJobWith<InterruptibleTimeState>({&result}, 1.0f);
    int completedJob = 0;
    int updates = 0;
    state.CharacterCompletedJob.Subscribe([&](WorldJobState&) { ++completedJob; });
    state.StateUpdatedNormalized.Subscribe([&](WorldJobState&, float) { ++updates; });
    Character& worker = MakeCharacter("Worker");
    zone.Start(worker);

    // The work is done after 8 frames. The other four only ask again whether the completion is
    // accepted, and the result keeps refusing.
    Work(worker, 12);
    EXPECT_EQ(completedJob, 0) << "refused: nothing of the completion step but the retry";
    result.accepts = true;
    // A single frame is enough once the result accepts. The finished work is kept through the
    // refusals and does not have to be done again.
    Work(worker, 1);
    EXPECT_EQ(completedJob, 1);
    EXPECT_EQ(result.performed, 1);
    // The count restarts here, so that only frames worked while the result is pending are
    // measured. None of them may report progress.
    updates = 0;
    Work(worker, 5);
    EXPECT_EQ(completedJob, 1) << "the pending result does not repeat the step";
    EXPECT_EQ(updates, 0);
    // The pending result was all that kept the job in this state, and its finish moves the job on
    // without another frame of work.
    result.Finish();
    EXPECT_EQ(job->CurrentJobState(), &next);
}

TEST_F(JobStateTest, AFinishedUninterruptedWorkIsTakenOnceWhileTheCompletionIsRefusedOrPending)
{
    TestResult& result = Make<TestResult>("Result");
    result.accepts = false;
    result.finishAtOnce = false;
    auto& state = StartedJobWith<UninterruptedTimeState>({&result}, 1.0f);
    int updates = 0;
    state.StateUpdatedNormalized.Subscribe([&](WorldJobState&, float) { ++updates; });
    Character& worker = MakeCharacter("Worker");
    zone.Start(worker);

    // Twelve frames are four more than the work needs. No effect runs in them, as a refused
    // completion must not perform its results.
    Work(worker, 12);
    EXPECT_EQ(result.performed, 0);
    result.accepts = true;
    Work(worker, 1);
    EXPECT_EQ(result.performed, 1);
    updates = 0;
    Work(worker, 5);
    EXPECT_EQ(updates, 0) << "no frame of the visit works on after the completion";
    result.Finish();
    EXPECT_EQ(job->CurrentJobState(), &next);
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

using Quorvane::WorldJobs::JobStates::TimeAnyCharacterInsideState;

// Accepts one worker only.
class OnlyWorkerCondition final : public Quorvane::WorldJobs::JobConditions::JobCondition
{
public:
    // Compares addresses, so while `accepted` is unset only a null worker passes and real
    // characters are refused.
    bool CanBeCompletedBy(IJobWorker* worker) const override { return worker == accepted; }
    const IJobWorker* accepted = nullptr;
};

TEST_F(JobStateTest, AnyCharacterInsideTriesTheFirstToEnterThenTheSecondInTheSameTry)
{
    auto& trigger = Make<Quorvane::Triggers::CharacterTrigger>("Inside");
    // The zone gets its trigger before the job is initialized, as this state finds its characters
    // through the zone and not through visits. That is also why the state is built by hand here.
    zone.trigger = &trigger;
    auto& condition = Make<OnlyWorkerCondition>("OnlySecond");
    auto& state = Make<TimeAnyCharacterInsideState>("Pile");
    SetField(state, "_interactionZone", engine::Ref<IInteractionZone>(zone));
    SetField(state, "_additionalConditions",
             std::vector<engine::Ref<Quorvane::WorldJobs::JobConditions::JobCondition>>{
                 engine::Ref<Quorvane::WorldJobs::JobConditions::JobCondition>(condition)});
    job = &MakeJob({&state, &next});
    job->Initialize();
    job->StartWorking();
    std::vector<Character*> inside;
    for (const char* name : {"First", "Second"})
    {
        Character& character = MakeCharacter(name);
        character.GetGameObject().AddComponent<engine::SphereCollider>();
        // The entry is reported by direct call, without physics, so the order is certain: First,
        // then Second. The collider added above is what leads the trigger to the character.
        trigger.OnTriggerEnter(*character.GetGameObject().GetComponent<engine::Collider>());
        inside.push_back(&character);
    }
    condition.accepted = inside[1];
    EXPECT_FALSE(zone.logicEnabled) << "it never switches the zone on";

    // The state tries only every 0.25 s, which is two frames. In that one try a refusal of the
    // first character does not end the search.
    engine.Step(1);
    EXPECT_EQ(job->CurrentJobState(), &state) << "0.125 s: no try yet";
    engine.Step(1);
    EXPECT_EQ(job->CurrentJobState(), &next) << "0.25 s: the first refused, the second completed it";
    EXPECT_FALSE(state.Enabled());
}

} // namespace
} // namespace QuorvaneTests

namespace QuorvaneTests
{
namespace
{

TEST_F(JobStateTest, SteadyFramesOfAWorkedAndAWaitingStateAllocateNothing)
{
    auto& work = Make<InterruptibleTimeState>("Work");
    SetField(work, "_interactionZone", engine::Ref<IInteractionZone>(zone));
    SetField(work, "_workTime", 1.0f);
    auto& wait = Make<WaitTimeState>("Wait");
    // Half a second is 4 frames, against 8 for the work, so the job can pass through both states
    // and be back at the first in one short cycle.
    SetField(wait, "_waitTime", 0.5f);
    job = &MakeJob({&work, &wait});
    job->Initialize();
    job->StartWorking();
    Character& worker = MakeCharacter("Worker");
    auto cycle = [&]
    {
        zone.Start(worker);
        for (int i = 0; i < 8; ++i)
        {
            zone.Work(worker, Frame);
            engine.Step(1);
        }
        // These frames let the wait run out, and after its last state the job comes round to the
        // first one.
        engine.Step(4);
    };
    // One full cycle runs uncounted, so that memory taken once on first use does not show up in
    // the measurement.
    cycle();
    // Stops the test if the cycle did not end where it began, since the count below is only
    // meaningful for repeated, equal cycles.
    ASSERT_EQ(job->CurrentJobState(), &work);

    EXPECT_EQ(engine::testing::AllocationsDuring(
                  [&]
                  {
                      for (int i = 0; i < 3; ++i)
                          cycle();
                  }),
              0u);
    // Confirms that the three measured cycles really went through both states, so that zero
    // allocations cannot come from a job that stood still partway.
    EXPECT_EQ(job->CurrentJobState(), &work);
}

} // namespace
} // namespace QuorvaneTests
