#pragma once

#include "game/economy/WorldJobs/JobStates/WorldJobState.h"

namespace Quorvane::WorldJobs::JobStates
{

// Waits for an outside request (a craft bench's) and completes with no worker.
class WaitForCustomRequestState final : public WorldJobState
{
public:
    // Ignored unless the state is current.
    void CompleteRequestState() { MarkAsReadyToComplete(nullptr); }
    bool NeedHumanWorker(Characters::Character&) const override { return false; }

protected:
    void OnInitialized(WorldJob&) override {}
    void OnStateEntered() override {}
    void OnStateExited() override {}
};

} // namespace Quorvane::WorldJobs::JobStates
