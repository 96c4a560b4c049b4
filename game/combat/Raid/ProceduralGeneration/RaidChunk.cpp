/*
 * Runs one chunk from setup to the choice of a way on. Initialize checks the references and
 * subscribes to the actions and targets, and must come before Activate. Activate starts the main
 * actions; OnMainActionCompleted counts them and offers the targets after the last one. The first
 * target taken reaches OnTargetCompleted, which raises ConnectionPointSelected for the owner of
 * the chain.
 */
#include "game/combat/Raid/ProceduralGeneration/RaidChunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/serialize/FieldType.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkAction.h"
#include "game/combat/Raid/ProceduralGeneration/ChunkRaidTarget.h"
#include "game/combat/Raid/ProceduralGeneration/ConnectionPoint.h"
#include "game/combat/Raid/RaidGates.h"
#include "game/core/Helpers/Misconfigured.h"
#include "game/level/Splines/Contracts/SplineRoad.h"

namespace Quorvane::Raid::ProceduralGeneration
{

void RaidChunk::Initialize()
{
    if (_initialized)
        return;
    if (!_startPoint)
        Helpers::ThrowMisconfigured(*this, "RaidChunk", "has no _startPoint");
    // All the checks come before the first subscription, so a badly configured chunk fails with
    // nothing half connected. The later loops dereference these slots without checking again.
    for (const engine::Ref<ChunkAction>& action : _mainActionsToComplete)
        if (!action)
            Helpers::ThrowMisconfigured(*this, "RaidChunk", "has an empty slot in _mainActionsToComplete");
    for (const engine::Ref<ChunkRaidTarget>& target : _interactionTargets)
        if (!target)
            Helpers::ThrowMisconfigured(*this, "RaidChunk", "has an empty slot in _interactionTargets");
        else if (!target->TargetConnectionPoint())
            Helpers::ThrowMisconfigured(*this, "RaidChunk",
                                        "has a target without _targetConnectionPoint: '" +
                                            target->GetGameObject().Name() + "'");
    for (const engine::Ref<ConnectionPoint>& point : _endPoints)
        if (!point)
            Helpers::ThrowMisconfigured(*this, "RaidChunk", "has an empty slot in _endPoints");
    // Set only once the checks have passed; OnDestroy uses it to know whether there is anything to
    // unsubscribe.
    _initialized = true;
    _completedMainActions.reserve(_mainActionsToComplete.size());
    for (const engine::Ref<ChunkAction>& action : _mainActionsToComplete)
    {
        action->Initialize();
        action->Completed().Subscribe(this, &RaidChunk::OnMainActionCompleted);
    }
    for (const engine::Ref<ChunkRaidTarget>& target : _interactionTargets)
    {
        target->Completed().Subscribe(this, &RaidChunk::OnTargetCompleted);
        target->Initialize();
    }
    // The roads are optional. Only direct children are looked at, and those without a SplineRoad
    // are skipped.
    if (engine::Transform* roads = _roadsParent.Get())
        for (int i = 0; i < roads->ChildCount(); ++i)
            if (auto* road = roads->GetChild(i)->GetGameObject().GetComponent<Splines::SplineRoad>())
                road->Rebuild();
}

void RaidChunk::Show()
{
    GetGameObject().SetActive(true);
}

void RaidChunk::Hide()
{
    GetGameObject().SetActive(false);
}

void RaidChunk::SetPositionBasedOn(const engine::Transform& origin)
{
    if (!_startPoint)
        Helpers::ThrowMisconfigured(*this, "RaidChunk", "has no _startPoint");
    engine::Transform& transform = GetTransform();
    // Rotation goes first, because turning the chunk also moves its start point, whose position
    // the next line reads.
    transform.SetRotation(origin.Rotation());
    // Shifts the chunk by the gap between start point and origin. With the chunk at (0, 0, 0), its
    // start point at (0, 0, -10) and the origin at (5, 0, 20), the chunk goes to (5, 0, 30), which
    // puts the start point on (5, 0, 20).
    transform.SetPosition(transform.Position() - _startPoint->Position() + origin.Position());
}

void RaidChunk::Activate(int chunkIndex)
{
    if (_mainActionsToComplete.empty())
        ActivateTargets();
    else
    {
        // Withdrawn before the actions start, because an action with nothing to do can complete
        // inside its own Activate. Disabling afterwards would take back targets that had just been
        // offered.
        for (const engine::Ref<ChunkRaidTarget>& target : _interactionTargets)
            target->Disable();
        for (const engine::Ref<ChunkAction>& action : _mainActionsToComplete)
            action->Activate(chunkIndex);
    }
    if (Environment::Raid::RaidGates* gates = _mainGates.Get())
        gates->Open();
}

void RaidChunk::CloseMainGates()
{
    if (Environment::Raid::RaidGates* gates = _mainGates.Get())
        gates->Close();
}

ConnectionPoint& RaidChunk::RandomEndPoint() const
{
    // Checked here and not in Initialize, since only a chunk asked for a random end needs one; the
    // others go on from the connection point of the target taken.
    if (_endPoints.empty())
        Helpers::ThrowMisconfigured(*this, "RaidChunk", "has no _endPoints to attach the next chunk to");
    const int index = engine::Random::Range(0, static_cast<int>(_endPoints.size()));
    return *_endPoints[static_cast<std::size_t>(index)];
}

void RaidChunk::OnMainActionCompleted(ChunkAction& action)
{
    // Unsubscribing first makes each action count once.
    action.Completed().Unsubscribe(this, &RaidChunk::OnMainActionCompleted);
    _completedMainActions.emplace_back(action);
    // With two actions the first completion gives 1 of 2 and waits; the second gives 2 of 2 and
    // offers the targets.
    if (_completedMainActions.size() >= _mainActionsToComplete.size())
        ActivateTargets();
}

void RaidChunk::OnTargetCompleted(ChunkRaidTarget& target)
{
    // The other targets are withdrawn before the event is raised, because its handler may already
    // attach and start the next chunk.
    for (const engine::Ref<ChunkRaidTarget>& other : _interactionTargets)
        if (other.Get() != &target)
            other->Disable();
    // The connection point can be dereferenced because Initialize refuses targets without one.
    _connectionPointSelected.Raise(*this, *target.TargetConnectionPoint());
}

void RaidChunk::ActivateTargets()
{
    for (const engine::Ref<ChunkRaidTarget>& target : _interactionTargets)
        target->Activate();
}

void RaidChunk::OnDestroy()
{
    if (!_initialized)
        return;
    for (const engine::Ref<ChunkAction>& action : _mainActionsToComplete)
        if (ChunkAction* alive = action.Get())
            alive->Completed().Unsubscribe(this, &RaidChunk::OnMainActionCompleted);
    for (const engine::Ref<ChunkRaidTarget>& target : _interactionTargets)
        if (ChunkRaidTarget* alive = target.Get())
            alive->Completed().Unsubscribe(this, &RaidChunk::OnTargetCompleted);
}

void RaidChunk::Reflect(engine::FieldVisitor& visitor)
{
    engine::Component::Reflect(visitor);
    visitor("_mainGates", _mainGates);
    visitor("_interactionTargets", _interactionTargets);
    visitor("_mainActionsToComplete", _mainActionsToComplete);
    visitor("_startPoint", _startPoint);
    visitor("_endPoints", _endPoints);
    visitor("_roadsParent", _roadsParent);
}

} // namespace Quorvane::Raid::ProceduralGeneration
