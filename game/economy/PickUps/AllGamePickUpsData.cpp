/*
 * Passes the pick-up template list to the field visitor, after the asset base's own fields.
 */
#include "game/economy/PickUps/AllGamePickUpsData.h"

#include "engine/serialize/FieldType.h"

namespace Quorvane::Environment::PickUps
{

void AllGamePickUpsData::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_allGamePickUps", _allGamePickUps);
}

} // namespace Quorvane::Environment::PickUps
