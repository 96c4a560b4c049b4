#include "game/economy/WorldJobs/Contracts/JobVisualValidator.h"

namespace Quorvane::WorldJobs::VisualValidator
{

void JobVisualValidator::Initialize(std::vector<JobVisualData>& originalVisuals)
{
    if (_initialized)
        return;
    _initialized = true;
    _originalVisuals = &originalVisuals;
    OnInitialized();
}

} // namespace Quorvane::WorldJobs::VisualValidator
