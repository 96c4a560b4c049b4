/*
 * Sends a worker to pay into the spend zone of the current progression step. Construct finds the
 * progression, Initialize subscribes to it and to the timer, and Update drives that timer. Each
 * time it runs out, the worker is either parked in the idle brain state and walked to the zone, or
 * released from that state into the job search. The zone reference is refreshed by progression
 * events, not by the timer.
 */
#include "game/characters/AI/WorkerAIStates/WorkerSpendResourcesInZone.h"

#include "engine/serialize/FieldType.h"
#include "game/characters/AI/WorkerAI.h"
#include "game/characters/Characters/Contracts/Character.h"
#include "game/core/ServiceLocator/LevelServices.h"
#include "game/economy/SpendZones/Contracts/IResourceSpendZone.h"
#include "game/level/Progression/Contracts/LevelProgression.h"
#include "game/level/Progression/Contracts/ProgressTarget.h"
#include "game/level/Tutorial/Contracts/DetailedArrowsTutorial.h"

namespace Quorvane::AI::Worker
{

namespace
{
engine::Ref<SpendZones::IResourceSpendZone> SpendZoneOf(const Level::Progression::ProgressTarget* target)
{
    // Starts as null, so a target that yields no zone gives an empty reference, which also drops
    // the zone of the step before.
    SpendZones::IResourceSpendZone* zone = nullptr;
    Tutorial::DetailedArrows::DetailedArrowsTutorial::TryExtractSpendZoneFromTarget(target, zone);
    return engine::Ref<SpendZones::IResourceSpendZone>(zone);
}
} // namespace

void WorkerSpendResourcesInZone::Construct(WorkerAI& workerAI)
{
    _workerAI = engine::Ref<WorkerAI>(workerAI);
    // Asked first, so that a scene without a progression (a sandbox, a test) logs no missing service.
    if (Core::LevelServices::HasService<Progression::LevelProgression>())
        _levelProgression = engine::Ref<Progression::LevelProgression>(
            Core::LevelServices::GetService<Progression::LevelProgression>());
}

void WorkerSpendResourcesInZone::Initialize()
{
    Progression::LevelProgression* progression = _levelProgression.Get();
    // Guards against subscribing twice. Without a progression the timer is not subscribed either,
    // so its ticks have no effect.
    if (_initialized || !progression)
        return;
    _initialized = true;
    _timer.SetTimeLeft(_delayBetweenSearchForSpendZone);
    progression->ShowedNewTarget().Subscribe(this, &WorkerSpendResourcesInZone::OnShowedNewTarget);
    // The event tells of steps shown from now on, so the step already current has to be read here.
    if (const Level::Progression::ProgressTarget* current = progression->CurrentTarget())
        _currentSpendZoneTarget = SpendZoneOf(current);
    _timer.Finished.Subscribe(this, &WorkerSpendResourcesInZone::OnTimerFinished);
}

void WorkerSpendResourcesInZone::Release()
{
    // The timer's subscription needs no removal, since the timer is a member and goes with this
    // object.
    if (Progression::LevelProgression* progression = _levelProgression.Get())
        progression->ShowedNewTarget().UnsubscribeAll(this);
}

void WorkerSpendResourcesInZone::Update(float deltaTime)
{
    _timer.Update(deltaTime);
}

void WorkerSpendResourcesInZone::OnShowedNewTarget(Level::Progression::ProgressTarget& target)
{
    _currentSpendZoneTarget = SpendZoneOf(&target);
}

void WorkerSpendResourcesInZone::OnTimerFinished(Helpers::SimpleTimer& timer)
{
    // Rearmed before the early returns below, so that checks go on whichever way this one ends.
    timer.SetTimeLeft(_delayBetweenSearchForSpendZone);
    WorkerAI* owner = _workerAI.Get();
    if (!owner)
        return;
    WorkerAI& worker = *owner;
    const Characters::Character* character = worker.GetCharacter();
    const SpendZones::IResourceSpendZone* zone = _currentSpendZoneTarget.Get();
    if (zone && character &&
        Tutorial::DetailedArrows::DetailedArrowsTutorial::CharacterHasAnyResourceToSpendInSpendZone(*character, *zone))
    {
        // Leaving a job state gives its worker slot back, and the idle brain state ignores the
        // arrival, so no job decision pulls the worker off the trip. This repeats at each tick
        // while there is something to pay.
        worker.SetBrainState(worker.IdleBrainState());
        worker.MoveTo(zone->InteractionZonePosition(), engine::Vector3{0.0f, 0.0f, 1.0f});
        return;
    }
    // Restricted to the idle brain state, so that a worker busy with a job or already searching is
    // not interrupted when there is nothing to pay.
    if (worker.CurrentBrainStateIs(worker.IdleBrainState()))
        worker.SetBrainState(worker.SearchForNewJobState());
}

void WorkerSpendResourcesInZone::Reflect(engine::FieldVisitor& visitor)
{
    visitor("_delayBetweenSearchForSpendZone", _delayBetweenSearchForSpendZone);
}

} // namespace Quorvane::AI::Worker
