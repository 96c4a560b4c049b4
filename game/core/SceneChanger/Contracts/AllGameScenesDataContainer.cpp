/*
 * Passes the catalogue's scene references and idle-income list to a field visitor, after the base
 * asset's own fields.
 */
#include "game/core/SceneChanger/Contracts/AllGameScenesDataContainer.h"

#include "engine/serialize/FieldType.h"
#include "game/economy/IdleIncome/Contracts/IdleIncomeData.h"

namespace Quorvane::Core
{

void AllGameScenesDataContainer::Reflect(engine::FieldVisitor& visitor)
{
    engine::Asset::Reflect(visitor);
    visitor("_noneScene", _noneScene);
    visitor("_bootScene", _bootScene);
    visitor("_mainCity", _mainCity);
    visitor("_allGameScenes", _allGameScenes);
    // The header only forward-declares the element type; its definition is included above.
    visitor("_allScenesIdleIncomeData", _allScenesIdleIncomeData);
}

} // namespace Quorvane::Core
