/*
 * Gives a job look its card percentage, derived from the speed factor, and lists its designer
 * fields for the visitor.
 */
#include "game/economy/Openers/WorldJobStaticOpenVisualData.h"

#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/WorldResources/WorldResourceType.h"

#include <cmath>

namespace Quorvane::WorldJobs
{

int WorldJobStaticOpenVisualData::WorkSpeed() const
{
    // The product in single precision, then the default rounding mode: to nearest, ties to even.
    const float percents = _speedMultiplier * DEFAULT_PERCENTS_AMOUNT;
    // Rounding comes before the cast because a cast alone cuts the fraction off: a factor of 1.375
    // gives 137.5, which becomes 138 rather than 137.
    return static_cast<int>(std::nearbyint(percents));
}

void WorldJobStaticOpenVisualData::Reflect(engine::FieldVisitor& visitor)
{
    // The base also visits its own _workSpeed, but the override above ignores that value.
    StaticOpenVisualData::Reflect(visitor);
    visitor("_fancyName", _fancyName);
    visitor("_icon", _icon);
    visitor("_isMagical", _isMagical);
    visitor("_speedMultiplier", _speedMultiplier);
    visitor("_workSpeedType", _workSpeedType);
    visitor("_originalResource", _originalResource);
    visitor("_producedResource", _producedResource);
}

} // namespace Quorvane::WorldJobs
