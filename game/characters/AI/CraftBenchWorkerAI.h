#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/characters/AI/Contracts/CharacterAI.h"
#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerIdleState.h"
#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerMoveState.h"
#include "game/characters/AI/CraftBenchWorkerStates/BenchWorkerWorkState.h"

#include <vector>

namespace engine
{
class ParticleSystem;
}

namespace Quorvane::WorldJobs::CraftBenches
{
class CraftBenchData;
class ICraftBench;
} // namespace Quorvane::WorldJobs::CraftBenches

namespace Quorvane::AI::CraftBenchWorker
{

// The brain of the worker bound to one craft bench, named by its data. It waits until that bench is open, then
// becomes the bench's worker and walks to its stand point, where it plays the bench's work animation while the
// bench produces (with its particles when production starts after its arrival) and stands idle otherwise. The
// bench works only while this component is enabled. The worker keeps its bench for good.
class CraftBenchWorkerAI final : public Characters::CharacterAI
{
public:
    CraftBenchWorkerAI();
    ~CraftBenchWorkerAI() override;

    void SetCraftBenchData(engine::Ref<WorldJobs::CraftBenches::CraftBenchData> data)
    {
        _craftBenchData = std::move(data);
    }
    WorldJobs::CraftBenches::CraftBenchData* CraftBenchData() const { return _craftBenchData.Get(); }
    WorldJobs::CraftBenches::ICraftBench* CurrentCraftBench() const { return _currentCraftBench.Get(); }

    // Clears the old state's flag and exits it, then flags, stores and enters the new one.
    void SetState(AI::CraftBenchWorker::BenchWorkerStateBase& newState);
    // Becomes the known bench's worker, follows its production and walks to its stand point.
    void StartWorking();
    // Work when the bench produces, else idle; the particles are left alone.
    void InvokeWorkerReachedTargetPosition(const engine::Vector3& targetPosition);
    // At the bench's stand point at once, when the bench is known (a hired crafter loaded as opened).
    void TryTeleportToCraftBench();

    void OnStartedProducing(WorldJobs::CraftBenches::ICraftBench& craftBench);
    void OnFinishedProducing(WorldJobs::CraftBenches::ICraftBench& craftBench);
    // Wakes only for a bench of this worker's data.
    void OnOpenedNewCraftBench(WorldJobs::CraftBenches::ICraftBench& newCraftBench,
                               WorldJobs::CraftBenches::CraftBenchData* newCraftBenchData);

    AI::CraftBenchWorker::BenchWorkerStateBase* CurrentState() const { return _currentState; }
    AI::CraftBenchWorker::BenchWorkerMoveState& MoveState() { return _moveState; }
    AI::CraftBenchWorker::BenchWorkerIdleState& IdleState() { return _idleState; }
    AI::CraftBenchWorker::BenchWorkerWorkState& WorkState() { return _workState; }
    void SetParticles(std::vector<engine::Ref<engine::ParticleSystem>> particles) { _particles = std::move(particles); }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized() override;
    // A hero already standing at the bench is served now that the bench can work.
    void OnLogicBecameEnabled() override;
    void OnLogicBecameDisabled() override {}
    void Update() override;
    void OnDestroy() override;

private:
    void PlayParticles(bool play) const;

    engine::Ref<WorldJobs::CraftBenches::CraftBenchData> _craftBenchData;
    AI::CraftBenchWorker::BenchWorkerMoveState _moveState;
    AI::CraftBenchWorker::BenchWorkerIdleState _idleState;
    AI::CraftBenchWorker::BenchWorkerWorkState _workState;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    engine::Ref<WorldJobs::CraftBenches::ICraftBench> _currentCraftBench;
    // One of the states above.
    AI::CraftBenchWorker::BenchWorkerStateBase* _currentState = nullptr;
};

} // namespace Quorvane::AI::CraftBenchWorker
