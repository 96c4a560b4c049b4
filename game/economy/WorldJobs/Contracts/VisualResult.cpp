/*
 * Runs OnInitialized once; the flag is set first, so a nested call returns at once.
 */
#include "game/economy/WorldJobs/Contracts/VisualResult.h"

namespace Quorvane::WorldJobs::VisualResults
{

void VisualResult::Initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    OnInitialized();
}

} // namespace Quorvane::WorldJobs::VisualResults
