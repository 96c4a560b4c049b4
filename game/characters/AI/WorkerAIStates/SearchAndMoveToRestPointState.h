#pragma once

#include "game/characters/AI/WorkerAIStates/WorkerBrainStateBase.h"

namespace Quorvane::AI::Worker
{

// Going to rest: claims the nearest free rest point (unless one is held) and walks there, then goes back to the
// job search at once, so the search goes on while the worker walks or rests.
class SearchAndMoveToRestPointState final : public WorkerBrainStateBase
{
public:
    void StateEntered(Characters::WorkerAI& workerAI) override;
    void StateUpdated(Characters::WorkerAI&, float) override {}
    void StateExited(Characters::WorkerAI&) override {}
    void WorkerMovedToDestinationPoint(Characters::WorkerAI&, const engine::Vector3&) override {}
};

} // namespace Quorvane::AI::Worker
