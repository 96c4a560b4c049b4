#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"
#include "game/economy/WorldJobs/JobStates/WorldJobState.h"
#include "game/economy/WorldJobs/WorldJob.h"

#include <string_view>

namespace Quorvane::WorldJobs::JobResults
{

// A result that cannot perform its effect keeps its state waiting; the warning names where the job stalls.
inline void WarnNotPerformed(const JobStates::WorldJobState& state, const JobResult& result, std::string_view why)
{
    const WorldJob* job = state.MainJob();
    engine::Log::WarningF("Job '{}' stays in state '{}': result '{}' did nothing because {}",
                          job ? job->GetGameObject().Name() : std::string("?"), state.GetGameObject().Name(),
                          result.GetGameObject().Name(), why);
}

} // namespace Quorvane::WorldJobs::JobResults
