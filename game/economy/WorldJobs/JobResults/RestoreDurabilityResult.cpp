/*
 * Resets the linked tool's durability when the state completes, then reports finished in the same
 * call.
 */
#include "game/economy/WorldJobs/JobResults/RestoreDurabilityResult.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/WorldJobs/JobInstrumentBehaviour.h"

namespace Quorvane::WorldJobs::JobResults
{

void RestoreDurabilityResult::OnInitialized(WorldJob&)
{
    // The value to restore is the one Initialize records, so it has to run before any wear; if the
    // tool has already initialized itself, this call does nothing.
    if (JobInstrumentBehaviour* instrument = _instrumentBehaviour.Get())
        instrument->Initialize();
}

void RestoreDurabilityResult::JobStateCompleted(JobStates::WorldJobState&, IJobWorker*)
{
    if (JobInstrumentBehaviour* instrument = _instrumentBehaviour.Get())
        instrument->RestoreDurability();
    InvokeFinished();
}

void RestoreDurabilityResult::Reflect(engine::FieldVisitor& visitor)
{
    JobResult::Reflect(visitor);
    visitor("_instrumentBehaviour", _instrumentBehaviour);
}

} // namespace Quorvane::WorldJobs::JobResults
