/*
 * Passes a variant's tier and speed percentage to the field visitor, after the asset base's own
 * fields.
 */
#include "game/economy/Openers/Contracts/StaticOpenVisualData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::WorldJobs
{

void StaticOpenVisualData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_tierType", _tierType);
    visitor("_workSpeed", _workSpeed);
}

} // namespace Quorvane::WorldJobs
