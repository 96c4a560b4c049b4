/*
 * Registers Timeline with the given registry as an asset type named "Timeline".
 */
#include "engine/timeline/TimelineRegistration.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/timeline/Timeline.h"

namespace engine
{

void RegisterTimelineComponents(ComponentRegistry& registry)
{
    registry.RegisterAsset<Timeline>("Timeline");
}

} // namespace engine
