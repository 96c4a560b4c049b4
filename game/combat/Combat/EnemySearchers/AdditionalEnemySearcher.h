#pragma once

#include "engine/core/Ref.h"
#include "game/combat/Combat/Contracts/ICombatTarget.h"

#include <vector>

namespace Quorvane::Combat
{
class AdditionalCombatBehavior;
}

namespace Quorvane::Combat::EnemySearchers
{

// An add-on's own way of picking the best enemy among the near ones (the bow's); asked before the melee cone.
class AdditionalEnemySearcher
{
public:
    virtual ~AdditionalEnemySearcher() = default;
    virtual AdditionalCombatBehavior& CombatBehavior() = 0;
    // True with the chosen target in `result`.
    virtual bool TryFindBestEnemy(const std::vector<engine::Ref<ICombatTarget>>& allTargets,
                                  ICombatTarget*& result) = 0;
};

} // namespace Quorvane::Combat::EnemySearchers
