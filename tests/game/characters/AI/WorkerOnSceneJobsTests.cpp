// A worker over the scene's own job registry and jobs, as a scene wires them.

#include "AIFixture.h"
#include "WorkerFakes.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/LevelWorldJobs.h"
#include "game/economy/WorldJobs/WorldJob.h"
#include "game/level/Progression/Contracts/LevelProgression.h"

#include <string>
#include <vector>

namespace Quorvane::Characters::Tests
{

namespace
{
// A state that wants any worker and is never completed here.
class WaitingState final : public WorldJobs::JobStates::WorldJobState
{
public:
    bool NeedHumanWorker(Character&) const override { return true; }

protected:
    void OnInitialized(WorldJobs::WorldJob&) override {}
    void OnStateEntered() override {}
    void OnStateExited() override {}
};
} // namespace

class WorkerOnSceneJobsTest : public AIFixture
{
protected:
    // Builds a job whose whole list of states is one WaitingState, placed on an object of its own
    // at the job's position. That state accepts whichever character asks, so the jobs differ only
    // in place, priority and links to sub jobs.
    WorldJobs::WorldJob& MakeJob(const std::string& name, const engine::Vector3& position, int priority)
    {
        auto& job = Object(name, position).AddComponent<WorldJobs::WorldJob>();
        auto& state = Object(name + "State", position).AddComponent<WaitingState>();
        SetField(job, "_jobStates",
                 std::vector<engine::Ref<WorldJobs::JobStates::WorldJobState>>{
                     engine::Ref<WorldJobs::JobStates::WorldJobState>(state)});
        SetField(job, "_aiJobPriority", priority);
        return job;
    }
};

TEST_F(WorkerOnSceneJobsTest, AWorkerTakesTheRegistrysBestRunningJobAndLearnsOfJobsOpenedLater)
{
    engine.SetFrameTime(0.25f);
    WorldJobs::WorldJob& low = MakeJob("Low", {2.0f, 0.0f, 0.0f}, 0);
    WorldJobs::WorldJob& high = MakeJob("High", {6.0f, 0.0f, 0.0f}, 3);
    WorldJobs::WorldJob& hidden = MakeJob("Hidden", {1.0f, 0.0f, 0.0f}, 0);
    WorldJobs::WorldJob& sub = MakeJob("Sub", {1.0f, 0.0f, 0.0f}, 0);
    // Sub is linked through Hidden alone and left out of _allJobs below, so the worker can come to
    // know it only by way of its parent.
    SetField(hidden, "_subJobs", std::vector<engine::Ref<WorldJobs::WorldJob>>{engine::Ref<WorldJobs::WorldJob>(sub)});
    // Hidden stays in the registry's list, but its object is inactive while the registry and the
    // worker initialise, which keeps it out of the worker's first list.
    hidden.GetGameObject().SetActive(false);
    auto& progression = Object("Progression").AddComponent<Progression::LevelProgression>();
    auto& registry = Object("Jobs").AddComponent<WorldJobs::LevelWorldJobs>();
    SetField(registry, "_allJobs",
             std::vector<engine::Ref<WorldJobs::WorldJob>>{engine::Ref<WorldJobs::WorldJob>(low),
                                                           engine::Ref<WorldJobs::WorldJob>(high),
                                                           engine::Ref<WorldJobs::WorldJob>(hidden)});
    // The progression is handed to the registry and not to the worker, so the later news of an
    // opened job has to pass through the registry.
    registry.Construct({}, {}, engine::Ref<Progression::LevelProgression>(progression), {});
    registry.Initialize();

    Character& character = MakeCharacter("Worker");
    auto& movement = character.GetGameObject().AddComponent<WalkingMovement>();
    SetField(character, "_movement", engine::Ref<CharacterMovementBase>(movement));
    auto& worker = Object("WorkerAI").AddComponent<AI::Worker::WorkerAI>();
    worker.Construct(character, engine::Ref<WorldJobs::ILevelWorldJobs>(registry), {});
    worker.Initialize();
    // Low and High. The assert ends the test here on a wrong starting list, since the later checks
    // build on it.
    ASSERT_EQ(worker.AvailableJobs().size(), 2u);

    // Five frames of 0.25 s, time for the worker to choose a job and set off.
    engine.StepSeconds(1.25);
    ASSERT_TRUE(worker.CurrentBrainStateIs(worker.CompleteTargetJobState()));
    // High wins with priority 3 against 0, although at x = 6 it lies farther from the origin than
    // Low at x = 2.
    EXPECT_EQ(worker.TargetJob(), &high);
    EXPECT_EQ(worker.TargetState(), high.CurrentJobState());
    // Taking the job also uses up its free place for an intended worker.
    EXPECT_EQ(high.AvailableIntendedWorkersSlotsCount(), 0);
    EXPECT_EQ(movement.moves.back(), high.CurrentJobState()->GetWorkingPosition());

    // The object is activated and the job started before the announcement, so the job is already
    // running when listeners hear of it.
    hidden.GetGameObject().SetActive(true);
    hidden.StartWorking();
    progression.InvokeNewJobOpened(hidden);
    std::vector<WorldJobs::IWorldJob*> known;
    for (const auto& job : worker.AvailableJobs())
        known.push_back(job.Get());
    // One announcement adds two entries, Hidden and then its sub job, behind the ones already
    // known. The comparison covers both identity and order.
    EXPECT_EQ(known, (std::vector<WorldJobs::IWorldJob*>{&low, &high, &hidden, &sub}));
}

} // namespace Quorvane::Characters::Tests
