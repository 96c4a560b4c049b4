/*
 * Takes one point of durability from the linked tool when the state completes, then reports
 * finished in the same call, with or without a tool.
 */
#include "game/economy/WorldJobs/JobResults/DecreaseDurabilityResult.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"

namespace Quorvane::WorldJobs::JobResults
{

void DecreaseDurabilityResult::OnInitialized(WorldJob&)
{
    // The start durability must be recorded before the first decrease; Initialize ignores repeated
    // calls, so the tool's own Awake may come earlier or later.
    if (JobInstrumentBehaviour* instrument = _instrumentBehaviour.Get())
        instrument->Initialize();
}

void DecreaseDurabilityResult::JobStateCompleted(JobStates::WorldJobState&, IJobWorker*)
{
    if (JobInstrumentBehaviour* instrument = _instrumentBehaviour.Get())
        instrument->DecreaseDurability();
    InvokeFinished();
}

void DecreaseDurabilityResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_instrumentBehaviour", _instrumentBehaviour);
}

} // namespace Quorvane::WorldJobs::JobResults
