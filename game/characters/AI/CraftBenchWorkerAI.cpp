#include "game/characters/AI/CraftBenchWorkerAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/serialize/FieldType.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/characters/Movement/Contracts/CharacterMovementBase.h"
#include "game/economy/CraftBenches/Contracts/CraftBenchData.h"
#include "game/economy/CraftBenches/Contracts/ICraftBench.h"
#include "game/economy/WorldJobs/Contracts/ILevelWorldJobs.h"

namespace Quorvane::AI::CraftBenchWorker
{

CraftBenchWorkerAI::CraftBenchWorkerAI() = default;
CraftBenchWorkerAI::~CraftBenchWorkerAI() = default;

void CraftBenchWorkerAI::OnInitialized()
{
    SetState(_idleState);
    WorldJobs::ILevelWorldJobs* levelJobs = LevelWorldJobs();
    if (!levelJobs)
        return;
    WorldJobs::CraftBenches::ICraftBench* bench = nullptr;
    if (levelJobs->HasActiveCraftBench(_craftBenchData.Get(), bench) && bench)
    {
        _currentCraftBench = engine::Ref<WorldJobs::CraftBenches::ICraftBench>(bench);
        StartWorking();
        return;
    }
    levelJobs->OpenedNewCraftBench().Subscribe(this, &CraftBenchWorkerAI::OnOpenedNewCraftBench);
}

void CraftBenchWorkerAI::OnOpenedNewCraftBench(WorldJobs::CraftBenches::ICraftBench& newCraftBench,
                                               WorldJobs::CraftBenches::CraftBenchData* newCraftBenchData)
{
    if (newCraftBenchData != _craftBenchData.Get())
        return;
    if (WorldJobs::ILevelWorldJobs* levelJobs = LevelWorldJobs())
        levelJobs->OpenedNewCraftBench().Unsubscribe(this, &CraftBenchWorkerAI::OnOpenedNewCraftBench);
    _currentCraftBench = engine::Ref<WorldJobs::CraftBenches::ICraftBench>(newCraftBench);
    StartWorking();
}

void CraftBenchWorkerAI::StartWorking()
{
    WorldJobs::CraftBenches::ICraftBench* bench = _currentCraftBench.Get();
    if (!bench)
        return;
    bench->SetWorker(this);
    bench->StartedProducing().Subscribe(this, &CraftBenchWorkerAI::OnStartedProducing);
    bench->FinishedProducing().Subscribe(this, &CraftBenchWorkerAI::OnFinishedProducing);

    const Characters::Character* character = GetCharacter();
    engine::Vector3 position = character ? character->Position() : engine::Vector3{0.0f};
    engine::Vector3 forward = character ? character->Forward() : engine::Vector3{0.0f, 0.0f, 1.0f};
    if (const engine::Transform* standPoint = bench->WorkerStandPoint())
    {
        position = standPoint->Position();
        forward = standPoint->Forward();
    }
    else
    {
        engine::Log::Warning(GetGameObject().Name() + ": its craft bench has no worker stand point; working where it "
                                                      "stands",
                             this);
    }
    _moveState.SetMoveTargetPositionAndRotation(position, forward);
    SetState(_moveState);
}

void CraftBenchWorkerAI::InvokeWorkerReachedTargetPosition(const engine::Vector3&)
{
    const WorldJobs::CraftBenches::ICraftBench* bench = _currentCraftBench.Get();
    if (bench && bench->IsProducing())
        SetState(_workState);
    else
        SetState(_idleState);
}

void CraftBenchWorkerAI::TryTeleportToCraftBench()
{
    const WorldJobs::CraftBenches::ICraftBench* bench = _currentCraftBench.Get();
    const engine::Transform* standPoint = bench ? bench->WorkerStandPoint() : nullptr;
    const Characters::Character* character = GetCharacter();
    Characters::CharacterMovementBase* movement = character ? character->Movement() : nullptr;
    if (standPoint && movement)
        movement->TeleportTo(standPoint->Position(), standPoint->Forward());
}

void CraftBenchWorkerAI::SetState(AI::CraftBenchWorker::BenchWorkerStateBase& newState)
{
    if (_currentState)
    {
        _currentState->IsActiveState = false;
        _currentState->Exit(*this);
    }
    newState.IsActiveState = true;
    _currentState = &newState;
    _currentState->Enter(*this);
}

void CraftBenchWorkerAI::OnStartedProducing(WorldJobs::CraftBenches::ICraftBench&)
{
    // A worker still walking picks work or idle on arrival.
    if (_currentState != &_idleState)
        return;
    SetState(_workState);
    PlayParticles(true);
}

void CraftBenchWorkerAI::OnFinishedProducing(WorldJobs::CraftBenches::ICraftBench&)
{
    if (_currentState != &_workState)
        return;
    SetState(_idleState);
    PlayParticles(false);
}

void CraftBenchWorkerAI::OnLogicBecameEnabled()
{
    if (WorldJobs::CraftBenches::ICraftBench* bench = _currentCraftBench.Get())
        bench->RestartPlayerTrigger();
}

void CraftBenchWorkerAI::Update()
{
    if (_currentState)
        _currentState->Update(*this, engine::Time::DeltaTime());
}

void CraftBenchWorkerAI::OnDestroy()
{
    // The scene tears its objects down in no set order: whoever still stands forgets this worker.
    if (WorldJobs::CraftBenches::ICraftBench* bench = _currentCraftBench.Get())
    {
        bench->StartedProducing().UnsubscribeAll(this);
        bench->FinishedProducing().UnsubscribeAll(this);
    }
    if (WorldJobs::ILevelWorldJobs* levelJobs = LevelWorldJobs())
        levelJobs->OpenedNewCraftBench().UnsubscribeAll(this);
    Characters::CharacterAI::OnDestroy();
}

void CraftBenchWorkerAI::PlayParticles(bool play) const
{
    for (const auto& particles : _particles)
    {
        engine::ParticleSystem* system = particles.Get();
        if (!system)
            continue;
        if (play)
            system->Play();
        else
            system->Stop();
    }
}

void CraftBenchWorkerAI::Reflect(engine::FieldVisitor& visitor)
{
    Characters::CharacterAI::Reflect(visitor);
    visitor("_craftBenchData", _craftBenchData);
    visitor("_particles", _particles);
    // The states' tuning sits beside the worker's own fields, as the designer sees them on the worker template.
    _moveState.Reflect(visitor);
    _workState.Reflect(visitor);
}

} // namespace Quorvane::AI::CraftBenchWorker
