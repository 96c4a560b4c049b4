/*
 * Exposes a building look's name, icon and income data to the engine's field visitor, after the
 * fields of the base class.
 */
#include "game/economy/Building/BuildingStaticOpenVisualData.h"

#include "engine/render/Sprite.h"
#include "engine/serialize/FieldType.h"
#include "game/economy/IdleIncome/Contracts/IdleIncomeData.h"

namespace Quorvane::WorldJobs
{

void BuildingStaticOpenVisualData::Reflect(engine::FieldVisitor& visitor)
{
    StaticOpenVisualData::Reflect(visitor);
    visitor("_fancyName", _fancyName);
    visitor("_icon", _icon);
    visitor("_incomeData", _incomeData);
}

} // namespace Quorvane::WorldJobs
