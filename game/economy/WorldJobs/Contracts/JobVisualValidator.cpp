/*
 * Binds a validator to the first job it is given and looks up that job's visuals on each request.
 */
#include "game/economy/WorldJobs/Contracts/JobVisualValidator.h"

#include "game/economy/WorldJobs/WorldJob.h"

namespace Quorvane::WorldJobs::VisualValidator
{

void JobVisualValidator::Initialize(WorldJob& owner)
{
    if (_initialized)
        return;
    _initialized = true;
    // Stored before OnInitialized, so the hook can already use OriginalVisuals.
    _owner = owner;
    OnInitialized();
}

std::vector<JobVisualData>* JobVisualValidator::OriginalVisuals() const
{
    WorldJob* owner = _owner.Get();
    return owner ? &owner->SubVisuals() : nullptr;
}

} // namespace Quorvane::WorldJobs::VisualValidator
