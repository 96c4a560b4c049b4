#pragma once

#include "engine/core/Ref.h"
#include "game/characters/AI/WorkerAIStates/WorkerActionStateBase.h"

namespace Quorvane::Characters
{
class RestPoint;
}

namespace Quorvane::AI::Worker
{

// Resting at a rest point: keeps its rest animation playing on the full body, and plays "None" on leaving.
class WorkerRestIdle final : public WorkerActionStateBase
{
public:
    void SetRestPoint(Characters::RestPoint* restPoint);
    Characters::RestPoint* RestPoint() const { return _restPoint.Get(); }

    void StateEntered(WorkerAI& workerAI) override;
    void StateUpdated(WorkerAI& workerAI, float deltaTime) override;
    void StateExited(WorkerAI& workerAI) override;

private:
    void PlayRestAnimation(WorkerAI& workerAI) const;

    engine::Ref<Characters::RestPoint> _restPoint;
};

} // namespace Quorvane::AI::Worker
