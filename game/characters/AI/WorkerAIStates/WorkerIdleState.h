#pragma once

#include "game/characters/AI/WorkerAIStates/WorkerActionStateBase.h"

namespace Quorvane::AI::Worker
{

// Stands where it is; a job state sees the worker standing in its work area and does the work.
class WorkerIdleState final : public WorkerActionStateBase
{
public:
    void StateEntered(WorkerAI&) override {}
    void StateUpdated(WorkerAI&, float) override {}
    void StateExited(WorkerAI&) override {}
};

} // namespace Quorvane::AI::Worker
