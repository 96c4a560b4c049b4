#pragma once

#include "engine/core/Ref.h"
#include "game/economy/WorldJobs/Contracts/JobResult.h"

namespace Quorvane::WorldJobs
{
class JobInstrumentBehaviour;
}

namespace Quorvane::WorldJobs::JobResults
{

// Gives the tool its start durability back; finishes at once (also without a tool set).
class RestoreDurabilityResult final : public JobResult
{
public:
    void JobStateCompleted(JobStates::WorldJobState& jobState, IJobWorker* jobWorker) override;
    bool CanBeCompletedBy(IJobWorker*) const override { return true; }

    void Reflect(engine::FieldVisitor& visitor) override;

protected:
    void OnInitialized(WorldJob& worldJob) override;

private:
    engine::Ref<JobInstrumentBehaviour> _instrumentBehaviour;
};

} // namespace Quorvane::WorldJobs::JobResults
