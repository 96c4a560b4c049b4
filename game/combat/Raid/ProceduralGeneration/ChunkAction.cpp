/*
 * Marks an action completed and tells its listeners, at most once.
 */
#include "game/combat/Raid/ProceduralGeneration/ChunkAction.h"

namespace Quorvane::Raid::ProceduralGeneration
{

void ChunkAction::InvokeCompleted()
{
    if (_completed)
        return;
    // Set before the raise, so a handler calling back in stops at the check above.
    _completed = true;
    _completedEvent.Raise(*this);
}

} // namespace Quorvane::Raid::ProceduralGeneration
