#pragma once

#include "game/characters/AI/WorkerAIStates/WorkerBrainStateBase.h"

namespace Quorvane::AI::Worker
{

// Going to rest: claims the nearest free rest point (unless one is held) and walks there, then goes back to the
// job search at once, so the search goes on while the worker walks or rests.
class SearchAndMoveToRestPointState final : public WorkerBrainStateBase
{
public:
    void StateEntered(WorkerAI& workerAI) override;
    void StateUpdated(WorkerAI&, float) override {}
    void StateExited(WorkerAI&) override {}
    void WorkerMovedToDestinationPoint(WorkerAI&, const engine::Vector3&) override {}
};

} // namespace Quorvane::AI::Worker
