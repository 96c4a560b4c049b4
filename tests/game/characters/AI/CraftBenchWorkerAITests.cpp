/*
 * Puts a worker AI through its idle, walk and work states, using fakes for the bench, the
 * movement, the animator and the level's jobs. The fixture wires the fakes together, and Start()
 * then constructs and initializes the worker. From there a test opens benches through the jobs
 * fake, raises their production events and flips the movement to standing. Each result is read
 * from the worker's current state and from what the fakes recorded.
 */
#include "AIFixture.h"
#include "WorkerFakes.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/AI/CraftBenchWorkerAI.h"
#include "game/characters/Animation/CharacterCustomAnimation.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"

#include <memory>
#include <string>

namespace Quorvane::Characters::Tests
{

namespace
{

// A bench whose production the test starts and ends; it remembers its worker and its trigger restarts.
class FakeBench final : public engine::Component, public WorldJobs::CraftBenches::ICraftBench
{
public:
    bool IsProducing() const override { return producing; }
    engine::Transform* WorkerStandPoint() const override { return standPoint; }
    const CharacterCustomAnimation& JobAnimation() const override { return animation; }
    void SetWorker(AI::CraftBenchWorker::CraftBenchWorkerAI* workerAi) override { worker = workerAi; }
    void RestartPlayerTrigger() override { ++triggerRestarts; }
    BenchEvent& StartedProducing() override { return started; }
    BenchEvent& FinishedProducing() override { return finished; }

    // The flag changes before the event is raised, here and in FinishProduction(), so a listener
    // that asks IsProducing() from its handler already sees the new value.
    void StartProduction()
    {
        producing = true;
        started.Raise(*this);
    }
    void FinishProduction()
    {
        producing = false;
        finished.Raise(*this);
    }

    bool producing = false;
    engine::Transform* standPoint = nullptr;
    CharacterCustomAnimation animation;
    AI::CraftBenchWorker::CraftBenchWorkerAI* worker = nullptr;
    int triggerRestarts = 0;
    BenchEvent started;
    BenchEvent finished;
};

} // namespace

class CraftBenchWorkerAITest : public AIFixture
{
protected:
    CraftBenchWorkerAITest()
    {
        // At 0.1 s a frame, the 0.2 s of Arrive() are two frames and a step of 0.5 s is five.
        engine.SetFrameTime(0.1f);
        jobs = &Object("Jobs").AddComponent<FakeLevelWorldJobs>();
        character = &MakeCharacter("Crafter");
        movement = &character->GetGameObject().AddComponent<WalkingMovement>();
        animator = &character->GetGameObject().AddComponent<RecordingAnimator>();
        SetField(*character, "_movement", engine::Ref<CharacterMovementBase>(*movement));
        SetField(*character, "_characterAnimator", engine::Ref<CharacterAnimator>(*animator));
        particles = &Object("Sparks").AddComponent<engine::ParticleSystem>();
        // Stopped up front, so that particles found playing later must have been started by the
        // worker.
        particles->Stop();
        worker = &Object("CrafterAI").AddComponent<AI::CraftBenchWorker::CraftBenchWorkerAI>();
        // The worker is tied to the bakery data; the smithy data belongs to no worker and serves
        // as the mismatch.
        worker->SetCraftBenchData(engine::Ref<WorldJobs::CraftBenches::CraftBenchData>(bakery.get()));
        worker->SetParticles({engine::Ref<engine::ParticleSystem>(*particles)});
    }

    FakeBench& MakeBench(const std::string& name)
    {
        FakeBench& bench = Object(name, {10.0f, 0.0f, 0.0f}).AddComponent<FakeBench>();
        // The stand lies apart from the bench, at (9, 0, 1) against (10, 0, 0), so a walk to the
        // bench itself would fail the position checks.
        engine::GameObject& stand = Object(name + "Stand", {9.0f, 0.0f, 1.0f});
        bench.standPoint = &stand.GetTransform();
        SetField(bench.animation, "_animationName", std::string("Hammering"));
        return bench;
    }

    // Kept out of the constructor so that a test can list benches before the worker initializes.
    void Start()
    {
        worker->Construct(*character, engine::Ref<WorldJobs::ILevelWorldJobs>(*jobs), {});
        worker->Initialize();
    }

    void Arrive()
    {
        movement->standing = true;
        engine.StepSeconds(0.2);
    }

    // Checks the machine's current state and the state's own active flag together, so a state that
    // is current but was not entered, or was left with its flag still set, does not pass
    // unnoticed.
    bool Is(const AI::CraftBenchWorker::BenchWorkerStateBase& state) const
    {
        return worker->CurrentState() == &state && state.IsActiveState;
    }

    // Members are built before the constructor body runs, which is why the body can already hand
    // out bakery.get(). The fixture owns both data objects; the others get plain references to
    // them.
    std::unique_ptr<WorldJobs::CraftBenches::CraftBenchData> bakery =
        std::make_unique<WorldJobs::CraftBenches::CraftBenchData>();
    std::unique_ptr<WorldJobs::CraftBenches::CraftBenchData> smithy =
        std::make_unique<WorldJobs::CraftBenches::CraftBenchData>();
    FakeLevelWorldJobs* jobs = nullptr;
    Character* character = nullptr;
    WalkingMovement* movement = nullptr;
    RecordingAnimator* animator = nullptr;
    engine::ParticleSystem* particles = nullptr;
    AI::CraftBenchWorker::CraftBenchWorkerAI* worker = nullptr;
};

TEST_F(CraftBenchWorkerAITest, OnlyABenchOfItsOwnDataWakesTheWorkerWhichThenBecomesItsWorker)
{
    Start();
    ASSERT_TRUE(Is(worker->IdleState()));
    FakeBench& other = MakeBench("Smithy");
    jobs->Open(other, smithy.get());
    EXPECT_TRUE(Is(worker->IdleState())) << "another bench's data";
    EXPECT_EQ(other.worker, nullptr);
    EXPECT_TRUE(movement->moves.empty());

    FakeBench& bench = MakeBench("Bakery");
    jobs->Open(bench, bakery.get());
    // No frame is stepped after Open(), so the worker has to take the bench within that call.
    EXPECT_EQ(worker->CurrentCraftBench(), &bench);
    EXPECT_EQ(bench.worker, worker) << "it becomes the bench's worker as it starts working";
    ASSERT_TRUE(Is(worker->MoveState()));
    EXPECT_EQ(movement->moves.back(), bench.standPoint->Position());
    EXPECT_EQ(movement->lastForward, bench.standPoint->Forward());

    // Its data matches too, so what keeps the worker away is the bench it already has.
    FakeBench& second = MakeBench("SecondBakery");
    jobs->Open(second, bakery.get());
    EXPECT_EQ(worker->CurrentCraftBench(), &bench) << "it keeps its bench and no longer listens";
    EXPECT_EQ(second.worker, nullptr);
}

TEST_F(CraftBenchWorkerAITest, ABenchOpenAtTheStartIsTakenAtOnceAndTeleportingPutsTheWorkerAtItsStand)
{
    FakeBench& bench = MakeBench("Bakery");
    // Listed before Start() instead of opened afterwards, so the worker has to find the bench
    // while it initializes.
    jobs->benches.emplace_back(&bench, bakery.get());
    worker->TryTeleportToCraftBench();
    EXPECT_TRUE(movement->teleports.empty()) << "no bench known yet";
    Start();
    EXPECT_EQ(worker->CurrentCraftBench(), &bench);
    EXPECT_TRUE(Is(worker->MoveState()));
    worker->TryTeleportToCraftBench();
    ASSERT_EQ(movement->teleports.size(), 1u);
    EXPECT_EQ(movement->teleports[0].first, bench.standPoint->Position());

    worker->DisableLogic();
    worker->EnableLogic();
    // The counter runs from the bench's creation, so a value of 1 also shows that neither Start()
    // nor the teleport restarted the trigger.
    EXPECT_EQ(bench.triggerRestarts, 1) << "a hero already at the bench is served once the worker is on";
}

TEST_F(CraftBenchWorkerAITest, ProductionStartedAndEndedDuringTheWalkLeavesTheWorkerIdleOnArrival)
{
    FakeBench& bench = MakeBench("Bakery");
    Start();
    jobs->Open(bench, bakery.get());
    bench.StartProduction();
    EXPECT_TRUE(Is(worker->MoveState())) << "a walking worker ignores production";
    // Production is over before arrival, so the worker must go by the bench's state at that moment
    // and not by the start it was told of earlier.
    bench.FinishProduction();
    EXPECT_TRUE(Is(worker->MoveState()));
    Arrive();
    EXPECT_TRUE(Is(worker->IdleState()));
    EXPECT_EQ(movement->rotations.back(), bench.standPoint->Forward());
    // A count of zero rules out even a brief spell of work between arriving and idling.
    EXPECT_EQ(animator->Count("Hammering"), 0);
    EXPECT_FALSE(particles->IsPlaying());

    // The same event that was ignored during the walk now takes effect at once, because the worker
    // is at its stand.
    bench.StartProduction();
    ASSERT_TRUE(Is(worker->WorkState()));
    EXPECT_TRUE(animator->LastIs("Hammering"));
    EXPECT_TRUE(particles->IsPlaying()) << "a production start at the bench plays the particles";
    bench.FinishProduction();
    EXPECT_TRUE(Is(worker->IdleState()));
    EXPECT_TRUE(animator->LastIs("None"));
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(CraftBenchWorkerAITest, ArrivingWhileTheBenchProducesWorksAtOnceWithoutParticles)
{
    FakeBench& bench = MakeBench("Bakery");
    Start();
    jobs->Open(bench, bakery.get());
    bench.StartProduction();
    // Four frames without arriving; more than one recorded move means the order was repeated after
    // the first.
    engine.StepSeconds(0.4);
    EXPECT_GT(movement->moves.size(), 1u) << "the walk is issued again while it goes";
    Arrive();
    ASSERT_TRUE(Is(worker->WorkState()));
    EXPECT_TRUE(animator->LastIs("Hammering"));
    EXPECT_FALSE(particles->IsPlaying()) << "the particles wait for the next production start";

    // The baseline leaves out the play made on arrival. Five more frames keep the count unchanged
    // and the sixth raises it by one.
    const int plays = animator->Count("Hammering");
    engine.StepSeconds(0.5);
    EXPECT_EQ(animator->Count("Hammering"), plays) << "exactly 0.5 s is not past the check";
    engine.StepSeconds(0.1);
    EXPECT_EQ(animator->Count("Hammering"), plays + 1) << "played again to keep it running";

    bench.FinishProduction();
    EXPECT_TRUE(Is(worker->IdleState()));
    EXPECT_FALSE(Is(worker->WorkState()));
}

} // namespace Quorvane::Characters::Tests
