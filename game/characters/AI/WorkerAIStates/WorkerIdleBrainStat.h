#pragma once

#include "game/characters/AI/WorkerAIStates/WorkerBrainStateBase.h"

namespace Quorvane::AI::Worker
{

// Decides nothing: the worker is on a spend-zone trip, and arrivals change nothing.
class WorkerIdleBrainStat final : public WorkerBrainStateBase
{
public:
    void StateEntered(WorkerAI&) override {}
    void StateUpdated(WorkerAI&, float) override {}
    void StateExited(WorkerAI&) override {}
    void WorkerMovedToDestinationPoint(WorkerAI&, const engine::Vector3&) override {}
};

} // namespace Quorvane::AI::Worker
